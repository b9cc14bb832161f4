// What one process of the program is: the road it takes from the build-time
// key, its arguments and the state of the install folders.
#pragma once

#include "cekirdek/katalog.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

enum class Yol {
    Baslatici,       // the suite's launcher
    WebUygulamasi,   // suite build, "--uygulama" with a known key
    SuiteKaldir,     // suite build, "--kaldir"
    TekilKaldir,     // single-application build, "--kaldir"
    TekilAc,         // single-application build opens its entry
};

struct YolKarari {
    Yol yol = Yol::Baslatici;
    std::string kimlik;                 // taskbar identity; empty on removal roads
    const uygulama* giris = nullptr;    // the entry of the window or removal
    std::string baslik;                 // the window's title
    bool kurulumTeklifi = false;        // TekilAc: offer to install first
};

// True when a single-application build must offer to install itself: it runs
// from elsewhere than its install folder and no installed copy exists.
using TeklifKosulu = std::function<bool(const uygulama&)>;

YolKarari yolSec(std::string_view derlemeAnahtari, std::span<const std::string> argumanlar,
                 const TeklifKosulu& teklifGerekir);

// The offer condition over plain facts.
bool teklifGerekir(std::string_view calisanKlasor, std::string_view kurulumKlasor, bool kuruluDosyaVar);

// The program: runtime check, then the chosen road. Returns the exit status.
int programGiris(std::string_view derlemeAnahtari, const std::vector<std::string>& argumanlar);

}  // namespace tanzo
