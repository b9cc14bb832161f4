/*
 * Builds every folder and file name of an installation from the local data folder, with
 * yolBirlestir as the common step that makes separators uniform. The suite and each single
 * application get sibling folders under "Programs", so removing one leaves the others in place.
 * The data folder lies outside "Programs" and is untouched when an installation folder goes.
 */
#include "cekirdek/klasor.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/harf.h"

namespace tanzo {

namespace {

bool ayracMi(char c) { return c == ayar::ayrac || c == '/'; }

}  // namespace

std::string yolBirlestir(std::initializer_list<std::string_view> parcalar)
{
    const char ayrac = ayar::ayrac;
    // Two steps: the non-empty parts are first strung together, then runs of separators shrink to
    // one. With a backslash as separator, "C:/a/", "" and "b" give "C:/a/\b" and then "C:\a\b".
    std::string ham;
    for (std::string_view parca : parcalar) {
        if (parca.empty()) continue;
        if (!ham.empty()) ham += ayrac;
        ham += parca;
    }
    std::string yol;
    for (std::size_t i = 0; i < ham.size(); ++i) {
        const char c = ayracMi(ham[i]) ? ayrac : ham[i];
        // A leading pair stays: it begins a network path on Windows.
        if (c == ayrac && !yol.empty() && yol.back() == ayrac && yol.size() > 1) continue;
        yol += c;
    }
    while (yol.size() > 1 && yol.back() == ayrac) yol.pop_back();
    return yol;
}

std::string ustKlasor(std::string_view yol)
{
    const auto son = yol.find_last_of(std::string{ayar::ayrac, '/'});
    if (son == std::string_view::npos) return "";
    // A separator at the very start is the root, which is its own folder part: "/a" gives "/", not
    // "".
    if (son == 0) return std::string(1, yol[0]);
    return std::string(yol.substr(0, son));
}

std::string yerel(const std::optional<std::string>& localAppData, std::string_view varsayilan)
{
    if (localAppData && !localAppData->empty()) return yolBirlestir({*localAppData});
    return yolBirlestir({varsayilan});
}

std::string kurulumKlasoru(std::string_view yerel) { return yolBirlestir({yerel, "Programs", "TANZO"}); }

std::string veriKlasoru(std::string_view yerel) { return yolBirlestir({yerel, "TANZO", "Veri"}); }

bool kuruluMu(std::string_view calisan, std::string_view kurulumKlasoru)
{
    // An empty path has the folder part "", which would equal an empty installation folder and
    // pass for installed.
    if (calisan.empty()) return false;
    return harfDuyarsizEsit(ustKlasor(calisan), kurulumKlasoru);
}

std::string tekilKlasor(std::string_view yerel, const uygulama& giris)
{
    return yolBirlestir({yerel, "Programs", "TANZO-" + giris.Anahtar});
}

// Hyphens are dropped and the rest is upper-cased without regard to locale, so "filom" gives
// "FILOM.exe" on a Turkish system too.
std::string tekilDosya(const uygulama& giris)
{
    std::string ad;
    for (char c : giris.Anahtar)
        if (c != '-') ad += c;
    return buyukHarf(ad) + ".exe";
}

}  // namespace tanzo
