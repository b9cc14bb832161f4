// Linux tests' child processes: work run in a fork whose answer comes back as
// a text, where file permissions bite even when the tests run as root, or
// where the child has a mount namespace of its own.
#pragma once

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace tanzo::test {

// Drops the capabilities that let root pass over permission bits, in this
// process only (a fork's), so that a folder without rights refuses as it
// refuses a user. False when it could not.
inline bool izinlerBaglar()
{
    if (geteuid() != 0) return true;
    __user_cap_header_struct baslik{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct veri[2]{};
    if (syscall(SYS_capget, &baslik, veri) != 0) return false;
    for (const int yetki : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        veri[yetki / 32].effective &= ~(1u << (yetki % 32));
        veri[yetki / 32].permitted &= ~(1u << (yetki % 32));
    }
    return syscall(SYS_capset, &baslik, veri) == 0;
}

// A user and mount namespace of this process's own, so that it may mount
// (a tmpfs, a read-only bind) without privilege and without touching the
// system's mounts. False when the system does not allow it.
inline bool kendiBaglamaAlani()
{
    const uid_t kullanici = getuid();
    const gid_t grup = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    auto yaz = [](const char* yol, const std::string& metin) { return static_cast<bool>(std::ofstream(yol) << metin); };
    yaz("/proc/self/setgroups", "deny");
    if (!yaz("/proc/self/uid_map", "0 " + std::to_string(kullanici) + " 1") ||
        !yaz("/proc/self/gid_map", "0 " + std::to_string(grup) + " 1"))
        return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Runs `is` in a child process and answers the text it gave; "<çocuk: N>"
// when the child ended without giving one.
inline std::string cocukta(const std::function<std::string()>& is)
{
    int boru[2];
    if (pipe(boru) != 0) return "<boru yok>";
    const pid_t pid = fork();
    if (pid == 0) {
        close(boru[0]);
        const std::string metin = is();
        const bool yazildi = write(boru[1], metin.data(), metin.size()) == static_cast<ssize_t>(metin.size());
        _exit(yazildi ? 0 : 1);
    }
    close(boru[1]);
    std::string metin;
    char parca[4096];
    for (ssize_t n; (n = read(boru[0], parca, sizeof parca)) > 0;) metin.append(parca, static_cast<std::size_t>(n));
    close(boru[0]);
    int durum = 0;
    waitpid(pid, &durum, 0);
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0) return "<çocuk: " + std::to_string(durum) + ">";
    return metin;
}

}  // namespace tanzo::test
