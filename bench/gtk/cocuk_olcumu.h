// Timing a start in a child process: the driver starts itself with a mode
// argument, and the child reports on its standard output once the moment
// being timed has come.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tanzo::olcum {

// The driver's windows need a display; says how to get one when there is none.
inline bool ekranVar(const char* kendisi)
{
    if (std::getenv("DISPLAY")) return true;
    std::fprintf(stderr, "needs a display: tools/ekranda.sh %s\n", kendisi);
    return false;
}

// Child side: reports '!' (the awaited moment) or another byte (it failed), then ends.
[[noreturn]] inline void bildir(bool oldu = true)
{
    const char c = oldu ? '!' : '?';
    if (write(STDOUT_FILENO, &c, 1) != 1) _exit(3);
    _exit(0);
}

// Milliseconds from starting "kendisi kip" with LOCALAPPDATA=yerel to its
// report, or -1 when it ended or failed without reporting.
inline double cocukSuresi(const char* kendisi, const char* kip, const std::string& yerel)
{
    int boru[2];
    if (pipe(boru) != 0) return -1;
    const auto bas = std::chrono::steady_clock::now();
    const pid_t cocuk = fork();
    if (cocuk == 0) {
        dup2(boru[1], STDOUT_FILENO);
        close(boru[0]);
        setenv("LOCALAPPDATA", yerel.c_str(), 1);
        execl(kendisi, kendisi, kip, nullptr);
        _exit(127);
    }
    close(boru[1]);
    char c = 0;
    const bool geldi = read(boru[0], &c, 1) == 1 && c == '!';
    const auto son = std::chrono::steady_clock::now();
    close(boru[0]);
    kill(cocuk, SIGKILL);
    waitpid(cocuk, nullptr, 0);
    return geldi ? std::chrono::duration<double, std::milli>(son - bas).count() : -1;
}

inline double medyan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace tanzo::olcum
