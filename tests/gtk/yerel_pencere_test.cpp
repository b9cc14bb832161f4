// The offline programs' window on a virtual display: the carried documents,
// the data bindings seen from the page, closing, and the kiosk's own full screen.
#include "cekirdek/ayarlar.h"
#include "cekirdek/gomulu.h"
#include "cekirdek/katalog.h"
#include "local/veri.h"
#include "local/yerel_pencere.h"
#include "platform/platform.h"
#include "window/tam_ekran.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

namespace tanzo {
namespace {

namespace fs = std::filesystem;
using Saat = std::chrono::steady_clock;

// Added before the program's own scripts: notes which script creates `TN` and
// what the data bindings answer once the document has been parsed.
const char* const kGozlemci = R"JS((function() {
  var kayit = {}, tn;
  Object.defineProperty(window, "TN", { configurable: true,
    get: function() { return tn; },
    set: function(v) {
      tn = v;
      kayit.tnBetigi = Array.prototype.indexOf.call(document.scripts, document.currentScript);
      kayit.veriBaglantisi = typeof window.tnVeri;
    } });
  document.addEventListener("DOMContentLoaded", async function() {
    var yakala = function(p) { return p.then(function(v) { return { tamam: v }; }, function(e) { return { hata: String(e) }; }); };
    kayit.betikler = document.scripts.length;
    kayit.isaretKaldi = document.documentElement.outerHTML.indexOf("<!--ORTAK-->") >= 0;
    kayit.kabuk = window.__msKabuk === true;
    kayit.surum = await tnSurum();
    kayit.gecersizOku = await yakala(tnVeri("../x"));
    kayit.gecersizYaz = await yakala(tnVeriYaz("Urunler", "x"));
    kayit.yaz = await tnVeriYaz("deneme", "[1,2]");
    kayit.oku = await tnVeri("deneme");
    kayit.yanlisTur = await yakala(tnVeri(5));
    gozlemciBitti(JSON.stringify(kayit));
  });
})();)JS";

class YerelPencere : public testing::Test {
protected:
    static void SetUpTestSuite() { platform::surecHazirla(); }

    void SetUp() override
    {
        kok_ = fs::temp_directory_path() / ("tanzo-yerel-" + std::to_string(::getpid()));
        fs::create_directories(kok_);
        platform::ortamAyarla("LOCALAPPDATA", kok_.string());
        tamEkranBayragi() = false;
    }
    void TearDown() override
    {
        fs::remove_all(kok_);
        tamEkranBayragi() = false;
    }

    std::unique_ptr<WebView> pencereAc(const std::string& anahtar, std::string* kayit = nullptr,
                                       const char* gozlemci = kGozlemci)
    {
        PencereSecenekleri s;
        s.genislik = 1000;
        s.yukseklik = 700;
        s.profilKlasoru = (kok_ / "wv2").string();
        auto g = platform::NewWithOptions(s);
        if (!g) return nullptr;
        if (kayit) {
            WebView* ham = g.get();
            g->Bind("gozlemciBitti", [ham, kayit](std::string metin) {
                *kayit = metin;
                ham->Terminate();
            });
            g->Init(gozlemci);
        }
        pencereKur(*g, yerelPencereArgumanlari(*yerelProgramBul(anahtar), anahtar));
        return g;
    }

    // Runs the loop until `bitti` holds (checked every 20 ms) or the guard ends it.
    static void calistir(WebView& g, std::function<bool()> bitti, std::chrono::seconds bekci = std::chrono::seconds(30))
    {
        struct Durum {
            WebView* g;
            std::function<bool()> bitti;
            Saat::time_point son;
        } durum{&g, std::move(bitti), Saat::now() + bekci};
        const guint kaynak = g_timeout_add(20, +[](gpointer p) -> gboolean {
            auto* d = static_cast<Durum*>(p);
            if (d->bitti() || Saat::now() > d->son) d->g->Terminate();
            return G_SOURCE_CONTINUE;
        }, &durum);
        g.Run();
        g_source_remove(kaynak);
    }

    fs::path kok_;
};

TEST(YerelBelge, SayfaAnahtarlaSecilirKutuphaneIlkIsaretinYerine)
{
    const std::string kutuphane = "<script>" + std::string(*gomulu("sayfa/ortak.js")) + "</script>";
    const std::string kiosk = yerelBelge("kuvil");
    const std::string etiket = yerelBelge("bemra");
    EXPECT_NE(kiosk.find("<title>KUVIL Kiosk</title>"), std::string::npos);
    EXPECT_EQ(kiosk.find("<!--ORTAK-->"), std::string::npos);
    EXPECT_EQ(kiosk.find("{{FABRIKA_PIN}}"), std::string::npos);
    EXPECT_NE(kiosk.find(std::string("content=\"") + ayar::kioskPinOzeti + "\""), std::string::npos);
    EXPECT_EQ(kiosk.find("<script"), kiosk.find(kutuphane)) << "the library comes before every page script";

    EXPECT_EQ(etiket.find("<script"), etiket.find(kutuphane));
    EXPECT_EQ(etiket.find("<!--ORTAK-->"), std::string::npos);
    EXPECT_EQ(yerelBelge("KUVIL"), etiket) << "the key is compared exactly";
    EXPECT_EQ(yerelBelge("baska"), etiket);
}

TEST(YerelBelge, PencereArgumanlari)
{
    const PencereArgumanlari a = yerelPencereArgumanlari(*yerelProgramBul("kuvil"), "KUVIL Kiosk");
    EXPECT_EQ(a.anahtar, "kuvil");
    EXPECT_EQ(a.adres, "");
    EXPECT_EQ(a.baslik, "KUVIL Kiosk");
    EXPECT_EQ(a.genislik, 1366u);
    EXPECT_EQ(a.yukseklik, 860u);
    EXPECT_TRUE(a.ilkGosterimdeBuyut);
    EXPECT_TRUE(a.ekBaglantilar);
}

TEST_F(YerelPencere, SayfaBaglantilariVeKutuphaneyiGorur)
{
    for (const char* anahtar : {"kuvil", "bemra"}) {
        SCOPED_TRACE(anahtar);
        std::string kayit;
        auto g = pencereAc(anahtar, &kayit);
        ASSERT_TRUE(g);
        calistir(*g, [] { return false; });
        ASSERT_FALSE(kayit.empty()) << "the page never reported";
        const auto j = nlohmann::json::parse(kayit);
        EXPECT_EQ(j["tnBetigi"], 0) << "the first script of the document creates TN";
        EXPECT_GT(j["betikler"].get<int>(), 1);
        EXPECT_EQ(j["veriBaglantisi"], "function") << "data bindings exist before any script of the page";
        EXPECT_EQ(j["isaretKaldi"], false);
        EXPECT_EQ(j["kabuk"], true);
        EXPECT_EQ(j["surum"], "1.1.0");
        EXPECT_EQ(j["gecersizOku"], nlohmann::json({{"tamam", ""}}));
        EXPECT_EQ(j["gecersizYaz"], nlohmann::json({{"tamam", false}}));
        EXPECT_EQ(j["yaz"], true);
        EXPECT_EQ(j["oku"], "[1,2]");
        EXPECT_TRUE(j["yanlisTur"].contains("hata")) << "a number where a name belongs is rejected";
        g->Destroy();
    }
}

// Reads data sets in the carried page: a 40 MB one, reported by its UTF-8
// length and FNV-1a digest, one with hostile product names sent back whole,
// and one followed by NUL bytes.
const char* const kVeriGozlemcisi = R"JS(document.addEventListener("DOMContentLoaded", async function() {
  var buyuk = await tnVeri("buyuk");
  var baytlar = new TextEncoder().encode(buyuk), ozet = 0x811c9dc5;
  for (var i = 0; i < baytlar.length; i++) ozet = Math.imul(ozet ^ baytlar[i], 0x01000193) >>> 0;
  var dusman = await tnVeri("dusman");
  var nul = await tnVeri("nul");
  await new Promise(function(r) { setTimeout(r, 200); });
  gozlemciBitti(JSON.stringify({ uzunluk: baytlar.length, ozet: ozet, dusman: dusman, nul: nul,
    vekil: JSON.parse(dusman)[3].ad === "kopuk \ud800 vekil \udc00", calisti: window.calisti || 0 }));
});)JS";

std::uint32_t fnv1a(const std::string& s)
{
    std::uint32_t ozet = 0x811c9dc5;
    for (unsigned char c : s) ozet = (ozet ^ c) * 0x01000193u;
    return ozet;
}

// Answers are data: a data set of 40 MB arrives whole, and product names
// written to break out of a script arrive as the same text and run nothing.
TEST_F(YerelPencere, VeriKumesiVeriOlarakGelir)
{
    std::string buyuk = "[";
    buyuk.reserve(41'000'000);
    for (int i = 0; buyuk.size() < 40'900'000; ++i)
        buyuk += "{\"ad\":\"Ayçiçek yağı İĞÜŞÖÇ €\xF0\x9F\x98\x80 " + std::to_string(i) + "\",\"fiyat\":" +
                 std::to_string(i % 977) + "},\n";
    buyuk += "{}]";
    const std::string dusman =
        "[{\"ad\":\"</script><img src=x onerror=\\\"window.calisti=1\\\">\"},"
        "{\"ad\":\"\\\"); window.calisti = 2; (\\\"\"},"
        "{\"ad\":\"satır \u2028 ayıracı \u2029 ve ters bölü \\\\\"},"
        "{\"ad\":\"kopuk \\ud800 vekil \\udc00\"}]";
    const fs::path veri = kok_ / "TANZO" / "Veri";
    fs::create_directories(veri);
    std::ofstream(veri / "buyuk.json", std::ios::binary) << buyuk;
    std::ofstream(veri / "dusman.json", std::ios::binary) << dusman;
    // A power cut left NULs after the whole text: the page gets the text alone.
    const std::string nul = "[{\"ad\":\"boş\"}]";
    std::ofstream(veri / "nul.json", std::ios::binary) << nul << std::string(100, '\0');

    std::string kayit;
    auto g = pencereAc("bemra", &kayit, kVeriGozlemcisi);
    ASSERT_TRUE(g);
    calistir(*g, [] { return false; }, std::chrono::seconds(120));
    ASSERT_FALSE(kayit.empty()) << "the page never reported";
    const auto j = nlohmann::json::parse(kayit);
    EXPECT_EQ(j["uzunluk"], buyuk.size());
    EXPECT_EQ(j["ozet"], fnv1a(buyuk));
    EXPECT_EQ(j["dusman"], dusman);
    EXPECT_EQ(j["nul"], nul);
    EXPECT_EQ(j["vekil"], true) << "escaped lone surrogates reach the page's JSON as they were written";
    EXPECT_EQ(j["calisti"], 0) << "an answer ran as script";
    g->Destroy();
}

// Reports the box the page shows at start and the products it opened.
const char* const kKutuGozlemcisi = R"JS(document.addEventListener("DOMContentLoaded", function() {
  var bak = setInterval(function() {
    var kutu = document.querySelector("dialog.tn-kutu[open]");
    if (!kutu || !window.BEMRA || !BEMRA.urunler.length) return;
    clearInterval(bak);
    gozlemciBitti(JSON.stringify({ kutu: kutu.querySelector("p").textContent, modal: kutu.matches(":modal"),
      urunler: BEMRA.urunler.map(function(u) { return u.id; }) }));
  }, 20);
});)JS";

// A list that a power cut left cut short: the real window keeps it aside,
// opens the previous save and tells the user in a box that must be closed.
// A long one is found so once its first screen has come from the file's head:
// the page then shows the previous save, none of the records that came first.
TEST_F(YerelPencere, BozukListeSaklanirYedekAcilirKutuGosterilir)
{
    const fs::path veri = kok_ / "TANZO" / "Veri";
    const std::string iyi = R"([{"id":"cay","ad":"Çay","fiyat":42.5},{"id":"un","ad":"Un","fiyat":20}])";
    std::string uzun = "[";
    for (int i = 0; i < 40000; ++i) uzun += R"({"id":"u)" + std::to_string(i) + R"(","ad":"Ürün )" + std::to_string(i) + R"(","fiyat":1},)";
    for (const std::string& bozuk : {iyi.substr(0, 30), uzun}) {
        SCOPED_TRACE(bozuk.size());
        fs::remove_all(veri);
        fs::create_directories(veri);
        std::ofstream(veri / "urunler.json.bak", std::ios::binary) << iyi;
        std::ofstream(veri / "urunler.json", std::ios::binary) << bozuk << std::string(4096, '\0');

        std::string kayit;
        auto g = pencereAc("bemra", &kayit, kKutuGozlemcisi);
        ASSERT_TRUE(g);
        calistir(*g, [] { return false; });
        g->Destroy();
        ASSERT_FALSE(kayit.empty()) << "the page showed no box";
        const auto j = nlohmann::json::parse(kayit);
        std::string saklanan;
        for (const auto& girdi : fs::directory_iterator(veri))
            if (girdi.path().filename().string().starts_with("urunler.json.bozuk-")) saklanan = girdi.path().string();
        ASSERT_FALSE(saklanan.empty());
        const std::string kutu = j["kutu"];
        EXPECT_TRUE(kutu.starts_with("Ürün listesi bozuk bulundu; ")) << kutu;
        EXPECT_TRUE(kutu.ends_with(" tarihli yedek açıldı. Bozuk dosya saklandı: " + saklanan)) << kutu;
        EXPECT_EQ(j["modal"], true);
        EXPECT_EQ(j["urunler"], nlohmann::json({"cay", "un"}));
        std::ifstream kopya(saklanan, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kopya), {}), bozuk + std::string(4096, '\0'))
            << "kept as it was";
    }
}

TEST_F(YerelPencere, KioskKisaSureSonraTamEkranaGecer)
{
    auto g = pencereAc("kuvil");
    ASSERT_TRUE(g);
    const auto bas = Saat::now();
    bool yarimSaniyedeTamEkran = false;
    calistir(*g, [&] {
        if (Saat::now() - bas < std::chrono::milliseconds(500)) yarimSaniyedeTamEkran |= tamEkranBayragi().load();
        return tamEkranBayragi().load();
    });
    const auto gecen = Saat::now() - bas;
    EXPECT_FALSE(yarimSaniyedeTamEkran);
    ASSERT_TRUE(tamEkranBayragi().load());
    EXPECT_GE(gecen, std::chrono::milliseconds(900));
}

TEST_F(YerelPencere, KullaniciOnceTamEkranaGectiyseKalir)
{
    auto g = pencereAc("kuvil");
    ASSERT_TRUE(g);
    ASSERT_TRUE(tamEkranDegistir(g->Window()));
    const auto bas = Saat::now();
    calistir(*g, [&] { return Saat::now() - bas > std::chrono::milliseconds(2000) || !tamEkranBayragi().load(); });
    EXPECT_TRUE(tamEkranBayragi().load()) << "the kiosk toggled full screen off";
}

TEST_F(YerelPencere, EtiketProgramiTamEkranaKendiGecmez)
{
    auto g = pencereAc("bemra");
    ASSERT_TRUE(g);
    const auto bas = Saat::now();
    calistir(*g, [&] { return Saat::now() - bas > std::chrono::milliseconds(2500) || tamEkranBayragi().load(); });
    EXPECT_FALSE(tamEkranBayragi().load());
}

TEST_F(YerelPencere, KioskPenceresiGorevBitmedenKapanabilir)
{
    // Closed long before the 900 ms are up: the task must end with the window.
    for (int i = 0; i < 3; ++i) {
        auto g = pencereAc("kuvil");
        ASSERT_TRUE(g);
        g->Destroy();
        g.reset();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_FALSE(tamEkranBayragi().load());
}

TEST_F(YerelPencere, TnKapatPencereyiVeYoluBitirir)
{
    // The whole road of a local program: `yerelPencere` returns when the page
    // calls tnKapat, and with it the process would end.
    std::atomic<bool> dondu{false};
    std::thread bekci([&] {
        for (int i = 0; i < 600 && !dondu; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!dondu) {
            std::fprintf(stderr, "tnKapat did not end the window\n");
            std::_Exit(1);
        }
    });
    PencereArgumanlari a = yerelPencereArgumanlari(*yerelProgramBul("bemra"), "BEMRA");
    a.ekBaglantilar = [ek = a.ekBaglantilar](WebView& g, Tutamac t) {
        g.Init("document.addEventListener('DOMContentLoaded', function() { tnKapat(); });");
        ek(g, t);
    };
    pencere(a);
    dondu = true;
    bekci.join();
}

// The user closes the window right after an edit, inside the write delay: the
// page stores the edit before the window goes. A page that never finishes keeps
// the window only for a short bound.
TEST_F(YerelPencere, KapanirkenBekleyenYazimlarSaklanir)
{
    const struct {
        const char* ad;
        const char* sayfada;   // run by the page just before the user closes the window
        std::string saklanan;
    } durumlar[] = {
        {"yazma gecikmesi içinde", "TN.yaz('deneme', [1, 2, 3]);", "[1,2,3]"},
        {"sayfa hiç bitirmez", "window.__tnKapanis = function () { return new Promise(function () {}); };", ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        fs::remove_all(kok_ / "TANZO");
        PencereArgumanlari a = yerelPencereArgumanlari(*yerelProgramBul("bemra"), "BEMRA");
        a.ekBaglantilar = [ek = a.ekBaglantilar, &d](WebView& g, Tutamac t) {
            // Closed the way the title bar's button closes it.
            g.Bind("kullaniciKapatir", [&g, t] { g.Dispatch([t] { gtk_window_close(GTK_WINDOW(t)); }); });
            g.Init(std::string("document.addEventListener('DOMContentLoaded', function () { ") + d.sayfada +
                   " kullaniciKapatir(); });");
            ek(g, t);
        };
        const auto bas = Saat::now();
        pencere(a);
        EXPECT_EQ(veriOku("deneme"), d.saklanan);
        // The window waited for the page that never finished, and then closed all the same.
        if (d.saklanan.empty()) EXPECT_GE(Saat::now() - bas, std::chrono::milliseconds(1400));
    }
}

// Changes the page cannot store yet: closing asks, the window waits past its
// bound while the user answers, a user who stays keeps the window, and the next
// close asks again and ends it.
TEST_F(YerelPencere, KapanirkenSorulurKalanKapatincaYenidenSorulur)
{
    fs::remove_all(kok_ / "TANZO");
    int sorulan = 0;
    PencereArgumanlari a = yerelPencereArgumanlari(*yerelProgramBul("bemra"), "BEMRA");
    a.ekBaglantilar = [ek = a.ekBaglantilar, &sorulan](WebView& g, Tutamac t) {
        g.Bind("kullaniciKapatir", [&g, t] { g.Dispatch([t] { gtk_window_close(GTK_WINDOW(t)); }); });
        g.Bind("soruldu", [&sorulan](int n) { sorulan = n; });
        // The user answers "stay" after 1.8 s, then closes again 0.5 s later and answers "close".
        g.Init(R"JS(document.addEventListener('DOMContentLoaded', function () {
  let n = 0;
  TN.kapanmadanSor(() => "Kapatılsın mı?");
  window.confirm = function () {
    soruldu(++n);
    if (n > 1) return true;
    const son = Date.now() + 1800;
    while (Date.now() < son) {}
    setTimeout(function () { TN.yaz('deneme', [n], true).then(() => kullaniciKapatir()); }, 500);
    return false;
  };
  kullaniciKapatir();
});)JS");
        ek(g, t);
    };
    const auto bas = Saat::now();
    pencere(a);
    EXPECT_EQ(sorulan, 2);
    EXPECT_EQ(veriOku("deneme"), "[1]") << "the window did not stay when the user chose to";
    EXPECT_GE(Saat::now() - bas, std::chrono::milliseconds(2300));
}

// Chooses each file as the file dialog hands it to the page, notes what the import dialog says,
// and imports the workbook.
const char* const kIceAktarmaGozlemcisi = R"JS(document.addEventListener("DOMContentLoaded", async function () {
  const bekle = async (kosul) => { while (!kosul()) await new Promise((r) => setTimeout(r, 20)); };
  const el = (id) => document.getElementById(id);
  await bekle(() => window.BEMRA && el("rozet-urun").textContent === "0");
  el("btn-ice-aktar").click();
  const sonuc = {};
  for (const ad of ["eski-excel.xls", "excel-binlik.csv", "excel-liste.xlsx"]) {
    const onaltilik = await dosyaBaytlari(ad);
    const baytlar = new Uint8Array(onaltilik.length / 2);
    for (let i = 0; i < baytlar.length; i++) baytlar[i] = parseInt(onaltilik.substr(2 * i, 2), 16);
    const aktarim = new DataTransfer();
    aktarim.items.add(new File([baytlar], ad));
    el("i-dosya").files = aktarim.files;
    el("i-onizleme").textContent = "";
    el("i-dosya").dispatchEvent(new Event("change"));
    await bekle(() => /satır okundu|okunamadı/.test(el("i-onizleme").textContent));
    sonuc[ad] = { onizleme: el("i-onizleme").textContent, aktar: !el("i-aktar").disabled };
  }
  el("i-aktar").click();
  await bekle(() => el("dlg-ice").hidden);
  gozlemciBitti(JSON.stringify(sonuc));
});)JS";

// A file chosen for an import in the real web view: a legacy Excel file is refused, a Turkish
// Excel CSV's thousands points read as the column writes them, and a workbook is inflated and
// parsed by the engine's own means and stored with its number cells as prices.
TEST_F(YerelPencere, IceAktarmaDosyalariGercekSayfada)
{
    std::string kayit;
    auto g = pencereAc("bemra", &kayit, kIceAktarmaGozlemcisi);
    ASSERT_TRUE(g);
    g->Bind("dosyaBaytlari", [](std::string ad) {
        std::ifstream dosya(fs::path(TANZO_DOSYALAR) / ad, std::ios::binary);
        std::string onaltilik;
        for (char c; dosya.get(c);) {
            static const char rakam[] = "0123456789abcdef";
            onaltilik += rakam[static_cast<unsigned char>(c) >> 4];
            onaltilik += rakam[static_cast<unsigned char>(c) & 15];
        }
        return onaltilik;
    });
    calistir(*g, [] { return false; }, std::chrono::seconds(60));
    g->Destroy();
    ASSERT_FALSE(kayit.empty()) << "the page never reported";
    const auto j = nlohmann::json::parse(kayit);
    EXPECT_EQ(j["eski-excel.xls"]["onizleme"], "Bu dosya okunamadı: Excel'de 'CSV UTF-8' olarak kaydedip tekrar deneyin.");
    EXPECT_EQ(j["eski-excel.xls"]["aktar"], false);
    EXPECT_EQ(j["excel-binlik.csv"]["onizleme"],
              "4 satır okundu · 4 yeni ürün · 0 güncelleme (0 fiyat değişiyor) · 0 değişmeyen · 0 atlanan. "
              "İlk satır: Televizyon 43\" · ₺1.011,00");
    EXPECT_EQ(j["excel-liste.xlsx"]["onizleme"],
              "3 satır okundu · 3 yeni ürün · 0 güncelleme (0 fiyat değişiyor) · 0 değişmeyen · 0 atlanan. "
              "İlk satır: Ayçiçek Yağı 5 L · ₺1.011,00");
    nlohmann::json saklanan = nlohmann::json::array();
    for (const auto& u : nlohmann::json::parse(veriOku("urunler")))
        saklanan.push_back({u["barkod"], u["fiyat"], u["eski"], u["birim"]});
    EXPECT_EQ(saklanan, nlohmann::json::parse(R"([["8690000000005", 1011, 0, "lt"], ["8690000000012", 2761.5, 3000, "adet"],
                                                  ["8690000000029", 45, 0, "m"]])"));
}


// Calls the shared folder's bindings as the settings do: a folder picked, stored and
// read back; a pick cancelled; a path refused.
const char* const kOrtakKlasorGozlemcisi = R"JS(document.addEventListener("DOMContentLoaded", async function() {
  var yakala = function(p) { return p.then(function(v) { return v === null ? "tamam" : v; }, function(e) { return String(e); }); };
  var kayit = {};
  kayit.ilk = await tnOrtakKlasor();
  kayit.secilen = await tnOrtakKlasorSec();
  kayit.koy = await yakala(tnOrtakKlasorKoy(kayit.secilen));
  kayit.ayar = await tnOrtakKlasor();
  kayit.iptal = await tnOrtakKlasorSec();
  kayit.ret = await yakala(tnOrtakKlasorKoy("kasa/Tanzo"));
  gozlemciBitti(JSON.stringify(kayit));
});)JS";

// Answers the folder pickers as they open: the first goes to `klasor` and is
// accepted there, the next is cancelled. Notes what each was owned by.
struct SeciciCevabi {
    std::string klasor;
    int acilan = 0;
    int bekleme = 0;
    bool yoldaMi = false;
    std::vector<std::string> notlar;
};

gboolean seciciyeCevapVer(gpointer p)
{
    auto& cevap = *static_cast<SeciciCevabi*>(p);
    GList* pencereler = gtk_window_list_toplevels();
    for (GList* i = pencereler; i; i = i->next) {
        if (!GTK_IS_FILE_CHOOSER_DIALOG(i->data) || !gtk_widget_get_visible(GTK_WIDGET(i->data))) continue;
        GtkWindow* secici = GTK_WINDOW(i->data);
        if (cevap.acilan == 0 && !cevap.yoldaMi) {
            cevap.notlar.push_back(std::string(gtk_window_get_title(secici)) + " | modal " +
                                   (gtk_window_get_modal(secici) ? "evet" : "hayır") + " | sahibi " +
                                   (gtk_window_get_transient_for(secici) ? "var" : "yok"));
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(secici), cevap.klasor.c_str());
            cevap.yoldaMi = true;  // answered on the next tick, once the chooser is in the folder
            break;
        }
        if (cevap.acilan == 1) {
            // The chooser goes into its folder a moment after it shows.
            g_autofree char* baslangic = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(secici));
            if (!baslangic && ++cevap.bekleme < 20) break;
            cevap.notlar.push_back(std::string("ikincisi ") + (baslangic ? baslangic : "") + "'de açıldı");
        }
        gtk_dialog_response(GTK_DIALOG(secici), cevap.acilan++ == 0 ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
        cevap.yoldaMi = false;
    }
    g_list_free(pencereler);
    return G_SOURCE_CONTINUE;
}

TEST_F(YerelPencere, OrtakKlasorSecilirSaklanirDenetlenir)
{
    SeciciCevabi cevap{(kok_ / "Kasa Paylaşım").string()};
    fs::create_directories(cevap.klasor);
    const guint kaynak = g_timeout_add(300, seciciyeCevapVer, &cevap);
    std::string kayit;
    auto g = pencereAc("bemra", &kayit, kOrtakKlasorGozlemcisi);
    ASSERT_TRUE(g);
    calistir(*g, [] { return false; }, std::chrono::seconds(60));
    g_source_remove(kaynak);
    g->Destroy();
    ASSERT_FALSE(kayit.empty()) << "the page never reported";
    const auto j = nlohmann::json::parse(kayit);
    EXPECT_EQ(j["ilk"], nlohmann::json::parse(R"({"klasor":"","ulasilir":true})"));
    EXPECT_EQ(j["secilen"], cevap.klasor);
    EXPECT_EQ(j["koy"], "tamam");
    EXPECT_EQ(j["ayar"], (nlohmann::json{{"klasor", cevap.klasor}, {"ulasilir", true}}));
    EXPECT_EQ(j["iptal"], "") << "a cancelled pick answers no folder";
    EXPECT_EQ(j["ret"], "klasör yolu tam değil: kasa/Tanzo");
    EXPECT_EQ(cevap.notlar, (std::vector<std::string>{"Ortak ürün listesi klasörü | modal evet | sahibi var",
                                                      "ikincisi " + cevap.klasor + "'de açıldı"}));
}

}  // namespace
}  // namespace tanzo
