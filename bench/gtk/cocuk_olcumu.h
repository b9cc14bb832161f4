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

// A child started by the driver: its process and the read end of its standard output.
struct Cocuk {
    pid_t pid = -1;
    int cikis = -1;
};

// Starts "kendisi argumanlar..." with LOCALAPPDATA=yerel; pid -1 when it could not.
inline Cocuk cocukBaslat(const char* kendisi, const std::vector<std::string>& argumanlar, const std::string& yerel)
{
    std::vector<char*> argv{const_cast<char*>(kendisi)};
    for (const auto& a : argumanlar) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int boru[2];
    if (pipe(boru) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(boru[1], STDOUT_FILENO);
        close(boru[0]);
        setenv("LOCALAPPDATA", yerel.c_str(), 1);
        execv(kendisi, argv.data());
        _exit(127);
    }
    close(boru[1]);
    return {pid, boru[0]};
}

// Ends the child once what it had to say is read.
inline void cocukBitir(const Cocuk& cocuk)
{
    close(cocuk.cikis);
    kill(cocuk.pid, SIGKILL);
    waitpid(cocuk.pid, nullptr, 0);
}

// Milliseconds from starting "kendisi kip" with LOCALAPPDATA=yerel to its
// report, or -1 when it ended or failed without reporting.
inline double cocukSuresi(const char* kendisi, const char* kip, const std::string& yerel)
{
    const auto bas = std::chrono::steady_clock::now();
    const Cocuk cocuk = cocukBaslat(kendisi, {kip}, yerel);
    if (cocuk.pid < 0) return -1;
    char c = 0;
    const bool geldi = read(cocuk.cikis, &c, 1) == 1 && c == '!';
    const auto son = std::chrono::steady_clock::now();
    cocukBitir(cocuk);
    return geldi ? std::chrono::duration<double, std::milli>(son - bas).count() : -1;
}

// One kind of start of a timed comparison: the child's mode and its data folder.
struct Baslangic {
    std::string kip, yerel;
    std::vector<double> sureler;  // ms of each run, -1 for a run without its report
};

// Warms each start once, then runs them `tur` times in turn, so that a change of
// the machine's load falls on all of them alike. False when a run did not report.
inline bool sirayla(const char* kendisi, std::vector<Baslangic>& baslangiclar, int tur)
{
    for (auto& b : baslangiclar) cocukSuresi(kendisi, b.kip.c_str(), b.yerel);  // caches and profile folders
    for (int i = 0; i < tur; ++i)
        for (auto& b : baslangiclar) b.sureler.push_back(cocukSuresi(kendisi, b.kip.c_str(), b.yerel));
    for (const auto& b : baslangiclar)
        if (std::count(b.sureler.begin(), b.sureler.end(), -1.0)) return false;
    return true;
}

inline double medyan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace tanzo::olcum
