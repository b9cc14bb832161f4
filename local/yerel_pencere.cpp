#include "local/yerel_pencere.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/gomulu.h"
#include "cekirdek/hata.h"
#include "local/okuma_cevabi.h"
#include "local/ortak_klasor.h"
#include "local/veri.h"
#include "platform/platform.h"
#include "window/gecikmeli_is.h"
#include "window/tam_ekran.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

namespace tanzo {

namespace {

constexpr std::string_view kKiosk = "kuvil";
constexpr std::string_view kOrtakIsareti = "<!--ORTAK-->";
constexpr std::string_view kPinIsareti = "{{FABRIKA_PIN}}";
constexpr const char* kOrtakKlasorBasligi = "Ortak ürün listesi klasörü";
constexpr auto kTamEkranGecikmesi = std::chrono::milliseconds(900);
// Paper the print may ask for: from a small label to a large sheet, in mm.
constexpr double kEnKucukKagit = 10;
constexpr double kEnBuyukKagit = 1000;
// On close the page stores what is still waiting for its write delay, then ends the window,
// unless the user chose to stay (the page answers false).
constexpr const char* kKapanisBetigi =
    "Promise.resolve(typeof window.__tnKapanis === 'function' && window.__tnKapanis())"
    ".catch(() => {}).then((kapansin) => { if (kapansin !== false) window.tnKapat(); })";
// A scanner types into the kiosk as soon as it has the keyboard, while its page may still
// be reading its scripts: the keys are kept from the document's first moment and handed
// to the page's scanner when it listens.
constexpr const char* kErkenTuslarBetigi =
    "(function () { var tuslar = []; function tut(e) { tuslar.push(e.key); }"
    " addEventListener('keydown', tut, true);"
    " window.__tnErkenTuslar = function () { removeEventListener('keydown', tut, true); return tuslar; }; })();";

// The generations as the page lists them: when each was stored (ms since 1970) and its text.
nlohmann::json kusaklarJson(const std::vector<VeriKusagi>& kusaklar)
{
    auto liste = nlohmann::json::array();
    for (const auto& kusak : kusaklar)
        liste.push_back({{"zaman", std::chrono::duration_cast<std::chrono::milliseconds>(kusak.zaman.time_since_epoch()).count()},
                         {"metin", kusak.metin}});
    return liste;
}

// The changes since a fingerprint as the page takes them: {"ozet", "degisimler": [each
// write's changes, placed as they were stored]}, or null when the page must read whole.
JsonMetni degisimlerJson(const std::optional<VeriDegisimleri>& degisimler)
{
    if (!degisimler) return {"null"};
    std::string metin = R"({"ozet":)" + nlohmann::json(degisimler->ozet).dump() + R"(,"degisimler":[)";
    for (std::size_t i = 0; i < degisimler->degisiklikler.size(); ++i)
        metin.append(i ? "," : "").append(degisimler->degisiklikler[i]);
    return {metin + "]}"};
}

void hepsiniDegistir(std::string& metin, std::string_view aranan, std::string_view yerine)
{
    for (auto yer = metin.find(aranan); yer != std::string::npos; yer = metin.find(aranan, yer + yerine.size()))
        metin.replace(yer, aranan.size(), yerine);
}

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
        auto tamEkran = kiosk ? std::make_shared<GecikmeliIs>() : nullptr;
        // The data store reads and writes whole lists of many megabytes: off the window's thread.
        g.arkaPlandaBagla("tnVeri", [](std::string ad) { return veriOku(ad); });
        // Every store binding runs on the one thread of arkaPlandaBagla, the reads' rest among them.
        auto okumalar = std::make_shared<ParcaliOkuma>();
        g.arkaPlandaBagla("tnVeriAc", [okumalar](std::string ad, Degisken<int> ilk) {
            return okumalar->ac(ad, ilk.degerler.empty() ? 0 : static_cast<std::size_t>(std::max(1, ilk.degerler.front())));
        });
        g.arkaPlandaBagla("tnVeriKalani", [okumalar](int bayt) {
            return okumalar->sonraki(static_cast<std::size_t>(std::max(1, bayt)));
        });
        g.arkaPlandaBagla("tnKalandaBul", [okumalar](std::vector<std::string> parcalar) { return okumalar->bul(parcalar); });
        // The shared list's folder is asked after the work, so that one gone meanwhile is no empty list.
        g.arkaPlandaBagla("tnKusaklar", [](std::string ad) -> Sonuc<nlohmann::json> {
            auto kusaklar = kusaklarJson(veriKusaklari(ad));
            if (auto neden = ortakUlasilamiyorsa(ad)) return *neden;
            return kusaklar;
        });
        g.arkaPlandaBagla("tnVeriYaz", [](std::string ad, std::string metin, Degisken<std::string> oncekiOzeti) {
            if (oncekiOzeti.degerler.empty()) return veriKaydet(ad, metin);
            return veriKaydet(ad, metin, oncekiOzeti.degerler.front());
        });
        g.arkaPlandaBagla("tnVeriOzeti", [](std::string ad) -> Sonuc<std::string> {
            std::string ozet = veriOzeti(ad);
            if (auto neden = ortakUlasilamiyorsa(ad)) return *neden;
            return ozet;
        });
        g.arkaPlandaBagla("tnVeriDegisimleri", [](std::string ad, std::string gorulenOzet) -> Sonuc<JsonMetni> {
            auto degisimler = degisimlerJson(veriDegisimleri(ad, gorulenOzet));
            if (auto neden = ortakUlasilamiyorsa(ad)) return *neden;
            return degisimler;
        });
        g.arkaPlandaBagla("tnVeriDegistir",
                          [](std::string ad, std::string degisiklikler, std::string gorulenOzet) -> Sonuc<nlohmann::json> {
                              auto degisim = veriDegistir(ad, degisiklikler, gorulenOzet);
                              if (!degisim.basarili()) return degisim.hata();
                              const auto& d = degisim.deger();
                              return nlohmann::json{{"yazildi", d.yazildi}, {"ozet", d.ozet}, {"disaridan", d.disaridan}};
                          });
        // The shared product list's folder: whether it can be reached asks the network, so off the window's thread.
        g.arkaPlandaBagla("tnOrtakKlasor", [] {
            const std::string klasor = ortakKlasor();
            return nlohmann::json{{"klasor", klasor}, {"ulasilir", klasor.empty() || klasorUlasilir(klasor)}};
        });
        g.arkaPlandaBagla("tnOrtakKlasorKoy", [](std::string yol) { return ortakKlasorKoy(yol); });
        // The picker is modal to the window, so on its thread.
        g.Bind("tnOrtakKlasorSec", [&g] { return platform::klasorSec(g.Window(), kOrtakKlasorBasligi, ortakKlasor()); });
        g.Bind("tnDisaKaydet", [](std::string ad, std::string metin) { return disaKaydet(ad, metin); });
        g.Bind("tnSurum", [] { return std::string(ayar::surum); });
        // The paper of the prints that follow: the label program's template.
        g.Bind("tnBaskiKagidi", [&g](double en, double boy) -> std::optional<Hata> {
            const auto uygun = [](double mm) { return mm >= kEnKucukKagit && mm <= kEnBuyukKagit; };
            if (!uygun(en) || !uygun(boy)) return Hata{"kağıt boyutu geçersiz"};
            g.baskiKagidi(en, boy);
            return std::nullopt;
        });
        // The window's bindings own the kiosk's task, so it ends with them.
        g.Bind("tnKapat", [&g, tamEkran] { g.Dispatch([&g] { g.Terminate(); }); });
        // An unattended kiosk must take the scanner's keys without a touch first.
        if (kiosk) {
            g.Bind("tnOdak", [&g] { g.Dispatch([&g] { platform::oneGetir(g.Window()); }); });
            g.Init(kErkenTuslarBetigi);
        }
        g.SetHtml(belge);
        // The kiosk goes full screen shortly after it opens, unless the user got there first.
        if (tamEkran)
            tamEkran->baslat(g, kTamEkranGecikmesi, [&g] {
                if (!tamEkranBayragi().load()) tamEkranDegistir(g.Window());
            });
    };
    return {.anahtar = giris.Anahtar,
            .adres = "",
            .baslik = baslik,
            .genislik = 1366,
            .yukseklik = 860,
            .ilkGosterimdeBuyut = true,
            .belgeGelinceGoster = kiosk,
            .ekBaglantilar = ekAdim,
            .kapanisBetigi = kKapanisBetigi};
}

void yerelPencere(const uygulama& giris, const std::string& baslik)
{
    pencere(yerelPencereArgumanlari(giris, baslik));
}

}  // namespace tanzo
