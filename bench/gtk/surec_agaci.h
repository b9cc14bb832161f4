// The processes of a program: itself and every descendant (WebKit's web and
// network processes), and the memory they take.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tanzo::olcum {

// `kok` and its descendants living now.
inline std::vector<pid_t> soyu(pid_t kok)
{
    std::map<pid_t, pid_t> ebeveyn;
    DIR* proc = opendir("/proc");
    while (dirent* g = proc ? readdir(proc) : nullptr) {
        const pid_t pid = std::atoi(g->d_name);
        if (pid <= 0) continue;
        std::ifstream dosya("/proc/" + std::to_string(pid) + "/stat");
        std::string satir;
        if (!std::getline(dosya, satir)) continue;
        // After the command's closing parenthesis: the state, then the parent.
        const auto ayrac = satir.rfind(')');
        if (ayrac == std::string::npos || ayrac + 4 > satir.size()) continue;
        ebeveyn[pid] = std::atoi(satir.c_str() + ayrac + 4);
    }
    if (proc) closedir(proc);
    std::vector<pid_t> soy;
    for (const auto& [pid, _] : ebeveyn)
        for (pid_t p = pid; p > 1; p = ebeveyn.count(p) ? ebeveyn[p] : 0)
            if (p == kok) {
                soy.push_back(pid);
                break;
            }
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
