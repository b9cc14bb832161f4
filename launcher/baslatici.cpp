#include "launcher/baslatici.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/katalog.h"
#include "cekirdek/klasor.h"
#include "install/suite.h"
#include "launcher/sayfa.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

namespace tanzo {

namespace {

std::string kuruluProgram() { return yolBirlestir({kurulumKlasoru(), "TANZO.exe"}); }

// Installed once the executable is in place, even when this copy runs from elsewhere.
bool kurulu() { return kuruluMu() || fileVar(kuruluProgram()); }

void uygulamaAc(const std::string& anahtar, const std::string& baslaticiYolu)
{
    // The key comes from the page, so one that is not in the catalogue starts nothing, and the new
    // process gets the catalogue's own copy of it.
    const uygulama* giris = webUygulamasiBul(anahtar);
    if (!giris) return;
    platform::baslat(kurulu() ? kuruluProgram() : baslaticiYolu, {"--uygulama", giris->Anahtar});
}

nlohmann::json kurulumSonucu(const std::vector<std::string>& anahtarlar)
{
    // Failure travels as ok=false with the error's text, so the page reads mesaj in both cases.
    const KurulumSonucu sonuc = kur(anahtarlar);
    if (sonuc.hata) return {{"ok", false}, {"mesaj", sonuc.hata->metin}};
    return {{"ok", true}, {"mesaj", "Kuruldu: " + sonuc.yol}};
}

nlohmann::json kurulumDurumu()
{
    return {{"kurulu", kurulu()}, {"surum", ayar::surum}, {"klasor", kurulumKlasoru()}};
}

}  // namespace

PencereArgumanlari baslaticiArgumanlari()
{
    return {.anahtar = "baslatici",
            .adres = "",
            .baslik = "TANZO Masaüstü",
            .genislik = 1080,
            .yukseklik = 720,
            .ilkGosterimdeBuyut = false,
            .ekBaglantilar = [baslaticiYolu = platform::calisanDosya()](WebView& gorunum, Tutamac) {
                gorunum.Bind("tnUygulamaAc",
                             [baslaticiYolu](const std::string& anahtar) { uygulamaAc(anahtar, baslaticiYolu); });
                gorunum.Bind("tnKur", kurulumSonucu);
                gorunum.Bind("tnDurum", kurulumDurumu);
                gorunum.SetHtml(baslaticiSayfasi());
            },
            .kapanisBetigi = ""};
}

void baslatici() { pencere(baslaticiArgumanlari()); }

}  // namespace tanzo
