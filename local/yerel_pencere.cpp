#include "local/yerel_pencere.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/gomulu.h"
#include "local/veri.h"
#include "platform/platform.h"
#include "window/tam_ekran.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace tanzo {

namespace {

constexpr std::string_view kKiosk = "kuvil";
constexpr std::string_view kOrtakIsareti = "<!--ORTAK-->";
constexpr std::string_view kPinIsareti = "{{FABRIKA_PIN}}";
constexpr auto kTamEkranGecikmesi = std::chrono::milliseconds(900);

void hepsiniDegistir(std::string& metin, std::string_view aranan, std::string_view yerine)
{
    for (auto yer = metin.find(aranan); yer != std::string::npos; yer = metin.find(aranan, yer + yerine.size()))
        metin.replace(yer, aranan.size(), yerine);
}

// Switches the kiosk to full screen shortly after it opens, unless the user
// got there first. Its owner's end stops and joins the task.
class GecikmeliTamEkran {
public:
    void baslat(WebView& gorunum)
    {
        is_ = std::jthread([&gorunum](std::stop_token dur) {
            std::mutex kilit;
            std::condition_variable_any uyanma;
            std::unique_lock tutulan(kilit);
            uyanma.wait_for(tutulan, dur, kTamEkranGecikmesi, [] { return false; });
            if (dur.stop_requested()) return;
            gorunum.Dispatch([&gorunum] {
                if (!tamEkranBayragi().load()) tamEkranDegistir(gorunum.Window());
            });
        });
    }

private:
    std::jthread is_;
};

}  // namespace

std::string yerelBelge(std::string_view anahtar)
{
    const bool kiosk = anahtar == kKiosk;
    std::string belge(gomulu(kiosk ? "sayfa/kiosk.html" : "sayfa/etiket.html").value_or(""));
    // The page's own text first, so nothing inside the library is touched.
    if (kiosk) hepsiniDegistir(belge, kPinIsareti, ayar::kioskPinOzeti);
    if (const auto yer = belge.find(kOrtakIsareti); yer != std::string::npos)
        belge.replace(yer, kOrtakIsareti.size(),
                      "<script>" + std::string(gomulu("sayfa/ortak.js").value_or("")) + "</script>");
    return belge;
}

PencereArgumanlari yerelPencereArgumanlari(const uygulama& giris, const std::string& baslik)
{
    const bool kiosk = giris.Anahtar == kKiosk;
    auto ekAdim = [belge = yerelBelge(giris.Anahtar), kiosk](WebView& g, Tutamac) {
        auto tamEkran = kiosk ? std::make_shared<GecikmeliTamEkran>() : nullptr;
        g.Bind("tnVeri", [](std::string ad) { return veriOku(ad); });
        g.Bind("tnVeriYaz", [](std::string ad, std::string metin) { return veriYaz(ad, metin); });
        g.Bind("tnDisaKaydet", [](std::string ad, std::string metin) { return disaKaydet(ad, metin); });
        g.Bind("tnSurum", [] { return std::string(ayar::surum); });
        // The window's bindings own the kiosk's task, so it ends with them.
        g.Bind("tnKapat", [&g, tamEkran] { g.Dispatch([&g] { g.Terminate(); }); });
        g.SetHtml(belge);
        if (tamEkran) tamEkran->baslat(g);
    };
    return {.anahtar = giris.Anahtar,
            .adres = "",
            .baslik = baslik,
            .genislik = 1366,
            .yukseklik = 860,
            .ilkGosterimdeBuyut = true,
            .ekBaglantilar = ekAdim};
}

void yerelPencere(const uygulama& giris, const std::string& baslik)
{
    pencere(yerelPencereArgumanlari(giris, baslik));
}

}  // namespace tanzo
