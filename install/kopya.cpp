#include "install/kopya.h"

#include "cekirdek/gomulu.h"
#include "cekirdek/harf.h"
#include "cekirdek/klasor.h"
#include "platform/dosya.h"

namespace tanzo {

namespace fs = std::filesystem;

namespace {

// The web view's loader that the executable carries (Windows only) goes beside
// the installed copy, where the program looks for it first; an identical one is
// left alone, as it may be in use.
std::optional<Hata> yukleyiciKoy(const std::string& hedef)
{
    const auto yukleyici = gomulu("webview2/WebView2Loader.dll");
    if (!yukleyici) return std::nullopt;
    const std::string yol = yolBirlestir({ustKlasor(hedef), "WebView2Loader.dll"});
    if (const auto var = dosyaOku(yol); var.basarili() && var.deger() == *yukleyici) return std::nullopt;
    return atomikYaz(yol, *yukleyici);
}

}  // namespace

std::optional<Hata> kendiniKopyala(const std::string& calisan, const std::string& hedef)
{
    if (auto hata = yukleyiciKoy(hedef)) return hata;
    if (harfDuyarsizEsit(calisan, hedef)) return std::nullopt;
    const auto icerik = dosyaOku(calisan);
    if (!icerik.basarili()) return icerik.hata();
    const std::string yeni = hedef + ".yeni";
    if (auto hata = dosyaYaz(yeni, icerik.deger())) return hata;
    // The copy must start from its shortcuts where the system asks for it.
    std::error_code neden;
    fs::permissions(fsYol(yeni), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec, neden);
    if (neden) return dosyaHatasi("chmod", yeni, neden);
    fs::remove(fsYol(hedef), neden);
    fs::rename(fsYol(yeni), fsYol(hedef), neden);
    if (neden) return dosyaHatasi("rename " + yeni, hedef, neden);
    return std::nullopt;
}

}  // namespace tanzo
