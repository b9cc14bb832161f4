// BEMRA or KUVIL as the child process of a benchmark: the real local window
// with the benchmark's own bindings and scripts, on a data folder the driver
// prepared.
#pragma once

#include "cekirdek/katalog.h"
#include "local/yerel_pencere.h"
#include "platform/platform.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace tanzo::olcum {

// Runs the program window of `anahtar` ("bemra", "kuvil"); `olcumAdimi` binds
// and injects before the program does.
inline int yerelProgram(const char* anahtar, const std::function<void(WebView&)>& olcumAdimi)
{
    platform::surecHazirla();
    const uygulama* giris = yerelProgramBul(anahtar);
    PencereArgumanlari argumanlar = yerelPencereArgumanlari(*giris, giris->Ad);
    auto yerel = std::move(argumanlar.ekBaglantilar);
    argumanlar.ekBaglantilar = [yerel, olcumAdimi](WebView& g, Tutamac t) {
        olcumAdimi(g);
        yerel(g, t);
    };
    pencere(argumanlar);
    return 2;
}

inline int bemraProgrami(const std::function<void(WebView&)>& olcumAdimi) { return yerelProgram("bemra", olcumAdimi); }

// A local data folder under `kok` that holds `urunler` as the stored product list.
inline std::string veriKlasoruKur(const std::string& kok, const std::string& urunler)
{
    std::filesystem::create_directories(kok + "/TANZO/Veri");
    std::ofstream(kok + "/TANZO/Veri/urunler.json", std::ios::binary) << urunler;
    return kok;
}

}  // namespace tanzo::olcum
