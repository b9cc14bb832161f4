#include "window/pencere.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/gomulu.h"
#include "cekirdek/klasor.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "window/cevrimdisi.h"
#include "window/gecikmeli_is.h"
#include "window/kurallar.h"
#include "window/tam_ekran.h"
#include "window/yerlesim.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace tanzo {

namespace {

constexpr auto kKapanisSiniri = std::chrono::milliseconds(1500);

// Where the user's close of the window stands.
enum class Kapanis {
    Yok,
    Bekleniyor,   // the page stores what waits, within the bound
    Soruluyor,    // the page asks the user, without a bound
};

void standartBaglantilar(WebView& g, const std::string& uygulamaBasligi)
{
    auto tamEkran = [&g] { return tamEkranDegistir(g.Window()); };
    // Minimising is queued through Dispatch and answers nothing, while the toggle runs within the
    // call because its new state is the answer.
    auto kucult = [&g] { g.Dispatch([&g] { platform::kucult(g.Window()); }); };

    g.Bind("tnDisAc", [](std::string adres) {
        if (auto acilacak = disAdres(adres)) platform::adresAc(*acilacak);
    });
    g.Bind("tnBaslik", [&g, uygulamaBasligi](std::string sayfaBasligi) {
        g.Dispatch([&g, baslik = pencereBasligi(sayfaBasligi, uygulamaBasligi)] { g.SetTitle(baslik); });
    });
    g.Bind("tnTamEkran", tamEkran);
    g.Bind("rovekTamEkran", tamEkran);
    g.Bind("rovekTamEkranMi", [] { return tamEkranBayragi().load(); });
    g.Bind("tnKucult", kucult);
    g.Bind("rovekKucult", kucult);
    g.Bind("rovekTema", [](bool, std::string) {});
    g.Bind("rovekSurum", [] { return std::string("TANZO Masaüstü ") + ayar::surum; });
}

}  // namespace

void pencereKur(WebView& gorunum, const PencereArgumanlari& argumanlar)
{
    standartBaglantilar(gorunum, argumanlar.baslik);
    if (auto betik = gomulu("betik/entegrasyon.js")) gorunum.Init(std::string(*betik));
    if (argumanlar.ekBaglantilar) argumanlar.ekBaglantilar(gorunum, gorunum.Window());
}

void pencere(const PencereArgumanlari& argumanlar)
{
    std::error_code hata;
    std::filesystem::create_directories(std::filesystem::u8path(veriKlasoru()), hata);

    platform::ortamAyarla("WEBVIEW2_DEFAULT_BACKGROUND_COLOR", "FF0B1120");
    platform::ortamAyarla("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS",
                          "--disable-features=msSmartScreenProtection --autoplay-policy=no-user-gesture-required");

    PencereSecenekleri secenekler;
    secenekler.gelistiriciKipi = false;
    secenekler.baglamMenuleri = true;
    secenekler.masaustuKilidi = true;
    secenekler.profilKlasoru = yolBirlestir({veriKlasoru(), "wv2"});
    secenekler.etkinlesinceOdak = true;
    secenekler.baslik = argumanlar.baslik;
    secenekler.genislik = argumanlar.genislik;
    secenekler.yukseklik = argumanlar.yukseklik;
    secenekler.simgeKaynagi = 1;
    secenekler.ortala = true;
    secenekler.ilkGosterimdeBuyut = argumanlar.ilkGosterimdeBuyut;
    secenekler.belgeGelinceGoster = argumanlar.belgeGelinceGoster;
    secenekler.yerlesimGeriYukle = yerlesimYukle(argumanlar.anahtar);
    // The page finishes its last writes before the window goes, but a page that
    // does not answer keeps the window only this long, and a second close does
    // not wait. A page that asks the user first (changes it cannot store yet)
    // lifts the bound while it asks; when the user stays, the next close starts again.
    WebView* acik = nullptr;
    GecikmeliIs kapanisSiniri;
    Kapanis kapanis = Kapanis::Yok;
    if (!argumanlar.kapanisBetigi.empty())
        secenekler.kapanirken = [&acik, &kapanisSiniri, &kapanis, &argumanlar] {
            if (!acik || kapanis == Kapanis::Bekleniyor) return false;
            if (kapanis == Kapanis::Soruluyor) return true;
            kapanis = Kapanis::Bekleniyor;
            acik->Eval(argumanlar.kapanisBetigi);
            kapanisSiniri.baslat(*acik, kKapanisSiniri, [g = acik] { g->Terminate(); });
            return true;
        };
    // A web application without network says so in the program's words and comes back by itself.
    if (!argumanlar.adres.empty())
        secenekler.yuklenemedi = [&acik, &argumanlar](const std::string& adres, YuklemeHatasi neden) {
            if (acik) acik->SetHtml(cevrimdisiSayfasi(argumanlar.baslik, adres, neden));
        };
    secenekler.yeniPencere = [](const std::string& adres, const std::string& belgeAdresi) {
        const YeniPencere karar = yeniPencereKarari(adres, belgeAdresi, ayar::evAlani);
        if (karar == YeniPencere::Disarida)
            if (auto acilacak = disAdres(adres)) platform::adresAc(*acilacak);
        return karar;
    };

    std::string neden;
    std::unique_ptr<WebView> gorunum = platform::NewWithOptions(secenekler, &neden);
    if (!gorunum) {
        platform::mesaj("TANZO", neden);
        return;
    }
    acik = gorunum.get();
    const Tutamac tutamac = gorunum->Window();
    gorunum->SetSize(900, 600, Ipucu::EnAz);
    platform::koyuBaslik(tutamac);
    platform::simgeAta(tutamac, argumanlar.anahtar);
    pencereKur(*gorunum, argumanlar);
    if (!argumanlar.kapanisBetigi.empty())
        gorunum->Bind("tnKapanisSorusu", [&kapanis, &kapanisSiniri](bool soruluyor) {
            if (kapanis == Kapanis::Yok) return;
            kapanisSiniri.durdur();
            kapanis = soruluyor ? Kapanis::Soruluyor : Kapanis::Yok;
        });

    std::jthread izleyici([anahtar = argumanlar.anahtar, tutamac](std::stop_token dur) {
        yerlesimIzle(anahtar, tutamac, dur);
    });
    if (!argumanlar.adres.empty()) gorunum->Navigate(argumanlar.adres);
    gorunum->Run();
    acik = nullptr;   // the closing below is ours, not the user's
    kapanisSiniri.durdur();
    izleyici.request_stop();
    izleyici.join();
    gorunum->baglantilariBirak();
    gorunum->Destroy();
}

}  // namespace tanzo
