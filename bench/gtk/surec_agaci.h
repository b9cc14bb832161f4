// The processes of a program: itself and every descendant (WebKit's web and
// network processes), and the memory they take.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tanzo::olcum {

// The fields of /proc/<pid>/stat after the command's closing parenthesis
// (0 the state, 1 the parent, 11 and 12 its own user and system ticks, 13 and
// 14 those of its ended and waited-for children), for every process living now.
inline std::map<pid_t, std::vector<std::string>> surecDurumlari()
{
    std::map<pid_t, std::vector<std::string>> durumlar;
    DIR* proc = opendir("/proc");
    while (dirent* g = proc ? readdir(proc) : nullptr) {
        const pid_t pid = std::atoi(g->d_name);
        if (pid <= 0) continue;
        std::ifstream dosya("/proc/" + std::to_string(pid) + "/stat");
        std::string satir;
        if (!std::getline(dosya, satir)) continue;
        const auto ayrac = satir.rfind(')');
        if (ayrac == std::string::npos) continue;
        std::istringstream alanlar(satir.substr(ayrac + 1));
        std::vector<std::string> alan;
        for (std::string s; alanlar >> s;) alan.push_back(s);
        if (alan.size() > 1) durumlar[pid] = std::move(alan);
    }
    if (proc) closedir(proc);
    return durumlar;
}

// Whether `pid` is `kok` or one of its descendants, by the parents in `durumlar`.
inline bool soyundan(pid_t pid, pid_t kok, const std::map<pid_t, std::vector<std::string>>& durumlar)
{
    for (pid_t p = pid; p > 1;) {
        if (p == kok) return true;
        const auto i = durumlar.find(p);
        p = i == durumlar.end() ? 0 : std::atoi(i->second[1].c_str());
    }
    return false;
}

// `kok` and its descendants living now.
inline std::vector<pid_t> soyu(pid_t kok)
{
    const auto durumlar = surecDurumlari();
    std::vector<pid_t> soy;
    for (const auto& [pid, _] : durumlar)
        if (soyundan(pid, kok, durumlar)) soy.push_back(pid);
    return soy;
}

// The proportional set size of a process in bytes (its share of the pages it maps); -1 when unreadable.
inline double pss(pid_t pid)
{
    std::ifstream dosya("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string satir; std::getline(dosya, satir);)
        if (satir.rfind("Pss:", 0) == 0) return std::atof(satir.c_str() + 4) * 1024;
    return -1;
}

}  // namespace tanzo::olcum
