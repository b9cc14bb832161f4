/*
 * Decides what one process of the program does and then does it. programGiris first makes sure the
 * WebView2 runtime is present, then yolSec turns the build key and the arguments into a YolKarari,
 * and a switch carries out that decision. A key found in either catalogue gives a
 * single-application road; an empty or unknown key falls through to the suite roads. The choice
 * itself opens no window and removes nothing, so the roads can be changed apart from the actions
 * behind them.
 */
#include "app/baslangic.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/harf.h"
#include "cekirdek/klasor.h"
#include "install/suite.h"
#include "install/tekil.h"
#include "launcher/baslatici.h"
#include "local/yerel_pencere.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "window/pencere.h"

namespace tanzo {

namespace {

// Ends in a line break because calismaZamaniVar appends the download address to it.
const char* const kCalismaZamaniYokMetni =
    "Bu program Microsoft Edge WebView2 çalışma zamanını kullanır ve bilgisayarınızda bulunamadı.\n\n"
    "Windows 10/11'de genellikle kuruludur. Kurmak için:\n";

// Returns nullopt for an empty or unknown key, which yolSec takes as a suite build. The web
// catalogue is searched first, so its entry wins if both hold the key. The offer condition is
// asked only after no "--kaldir" was found, so a removal never depends on it.
std::optional<YolKarari> tekilYol(std::string_view derlemeAnahtari, std::span<const std::string> argumanlar,
                                  const TeklifKosulu& teklifGerekir)
{
    if (derlemeAnahtari.empty()) return std::nullopt;
    const uygulama* giris = webUygulamasiBul(derlemeAnahtari);
    if (!giris) giris = yerelProgramBul(derlemeAnahtari);
    if (!giris) return std::nullopt;

    YolKarari karar;
    karar.giris = giris;
    karar.baslik = baslik(*giris);
    for (const std::string& arguman : argumanlar) {
        if (kucukHarf(arguman) == "--kaldir") {
            karar.yol = Yol::TekilKaldir;
            return karar;
        }
    }
    karar.yol = Yol::TekilAc;
    karar.kimlik = "TANZO." + giris->Anahtar;
    karar.kurulumTeklifi = teklifGerekir(*giris);
    return karar;
}

// The first argument that settles a road wins: with a known key, "--uygulama key --kaldir" opens
// the application and does not remove the suite.
YolKarari suiteYolu(std::span<const std::string> argumanlar)
{
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string arguman = kucukHarf(argumanlar[i]);
        if (arguman == "--kaldir") return {Yol::SuiteKaldir, "", nullptr, "", false};
        // Without a following argument, or with an unknown key, the scan simply goes on, and the
        // would-be key is then read as an argument itself. If nothing matches, the launcher opens.
        if (arguman == "--uygulama" && i + 1 < argumanlar.size()) {
            if (const uygulama* giris = webUygulamasiBul(kucukHarf(argumanlar[i + 1])))
                return {Yol::WebUygulamasi, "TANZO.Masaustu." + giris->Anahtar, giris, giris->Ad, false};
        }
    }
    return {Yol::Baslatici, "TANZO.Masaustu", nullptr, "", false};
}

// The executable's folder when it is this build's own installation folder, else "".
std::string kendiKurulumKlasoru(std::string_view derlemeAnahtari)
{
    const std::string klasor = ustKlasor(platform::calisanDosya());
    const uygulama* giris = derlemeAnahtari.empty() ? nullptr : webUygulamasiBul(derlemeAnahtari);
    // The lookup order matches tekilYol, and an unknown key likewise ends at the suite's folder.
    if (!giris && !derlemeAnahtari.empty()) giris = yerelProgramBul(derlemeAnahtari);
    const std::string kurulum = giris ? tekilKlasor(*giris) : kurulumKlasoru();
    return !klasor.empty() && harfDuyarsizEsit(klasor, kurulum) ? klasor : "";
}

bool calismaZamaniVar()
{
    auto surum = platform::calismaZamaniSurumu();
    // A successful query with an empty version also counts as a missing runtime.
    if (surum.basarili() && !surum.deger().empty()) return true;
    platform::mesaj("TANZO Masaüstü", kCalismaZamaniYokMetni + std::string(ayar::webview2Adresi));
    platform::adresAc(ayar::webview2Adresi);
    return false;
}

void uygulamaPenceresi(const uygulama& giris, const std::string& baslik)
{
    pencere({.anahtar = giris.Anahtar, .adres = giris.Adres, .baslik = baslik, .genislik = 1440,
             .yukseklik = 900, .ilkGosterimdeBuyut = true, .ekBaglantilar = {}, .kapanisBetigi = ""});
}

bool kurulumTeklifiGerekir(const uygulama& giris)
{
    return teklifGerekir(ustKlasor(platform::calisanDosya()), tekilKlasor(giris),
                         fileVar(yolBirlestir({tekilKlasor(giris), tekilDosya(giris)})));
}

// A single-application build: installed first when the user accepts the offer,
// which then starts the installed copy instead.
void tekilAc(const YolKarari& karar)
{
    const uygulama& giris = *karar.giris;
    if (karar.kurulumTeklifi) {
        // Without an installed path the program goes on and opens from where it is. With one, this
        // process ends before it sets an identity or opens a window.
        if (auto kurulan = kurulumTeklifi(giris, karar.baslik)) {
            platform::baslat(*kurulan, {});
            return;
        }
    }
    platform::kimlikAta(karar.kimlik);
    // An entry without an address is shown by the local window instead of a web page.
    if (giris.Adres.empty())
        yerelPencere(giris, karar.baslik);
    else
        uygulamaPenceresi(giris, karar.baslik);
}

}  // namespace

bool teklifGerekir(std::string_view calisanKlasor, std::string_view kurulumKlasor, bool kuruluDosyaVar)
{
    // Run from another folder with no installed copy, this gives true; once the installed file
    // exists it gives false, and the outside copy just opens.
    return !harfDuyarsizEsit(calisanKlasor, kurulumKlasor) && !kuruluDosyaVar;
}

YolKarari yolSec(std::string_view derlemeAnahtari, std::span<const std::string> argumanlar,
                 const TeklifKosulu& teklifGerekir)
{
    if (auto karar = tekilYol(derlemeAnahtari, argumanlar, teklifGerekir)) return *karar;
    return suiteYolu(argumanlar);
}

int programGiris(std::string_view derlemeAnahtari, const std::vector<std::string>& argumanlar)
{
    platform::yukleyiciKlasoru(kendiKurulumKlasoru(derlemeAnahtari));
    if (!calismaZamaniVar()) return 0;
    const YolKarari karar = yolSec(derlemeAnahtari, argumanlar, kurulumTeklifiGerekir);
    switch (karar.yol) {
    case Yol::TekilKaldir:
        tekilKaldir(*karar.giris, karar.baslik);
        break;
    case Yol::TekilAc:
        tekilAc(karar);
        break;
    case Yol::SuiteKaldir:
        kaldir();
        break;
    case Yol::WebUygulamasi:
        platform::kimlikAta(karar.kimlik);
        uygulamaPenceresi(*karar.giris, karar.baslik);
        break;
    case Yol::Baslatici:
        platform::kimlikAta(karar.kimlik);
        baslatici();
        break;
    }
    return 0;
}

}  // namespace tanzo
