// BEMRA's labels printed by the real WebKitGTK print operation into a PDF, without the dialog:
// the template's paper at 100 % and without margins, the pages the print screen announces,
// labels at their pitch, and codes that a scanner reads off the pages rasterised as a printer
// puts them on paper (poppler-utils, zbar-tools).
#include "cekirdek/katalog.h"
#include "local/yerel_pencere.h"
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace tanzo {
namespace {

namespace fs = std::filesystem;
using Saat = std::chrono::steady_clock;

constexpr double kPtMm = 25.4 / 72;

std::string komutCiktisi(const std::string& komut)
{
    std::string cikti;
    if (FILE* boru = ::popen(komut.c_str(), "r")) {
        char parca[4096];
        for (std::size_t n; (n = std::fread(parca, 1, sizeof parca, boru)) > 0;) cikti.append(parca, n);
        ::pclose(boru);
    }
    return cikti;
}

std::string tirnakla(const fs::path& yol) { return "'" + yol.string() + "'"; }

// GTK's printer that writes a file; its name is translated, so it is found by its backend.
std::string dosyaYazicisi()
{
    std::string ad;
    gtk_enumerate_printers(+[](GtkPrinter* yazici, gpointer p) -> gboolean {
        if (g_strcmp0(G_OBJECT_TYPE_NAME(gtk_printer_get_backend(yazici)), "GtkPrintBackendFile") != 0) return FALSE;
        *static_cast<std::string*>(p) = gtk_printer_get_name(yazici);
        return TRUE;
    }, &ad, nullptr, TRUE);
    return ad;
}

struct Kelime {
    int sayfa;
    double sol, ust;   // mm from the page's top left corner
};

// Where each occurrence of `metin` stands, page by page (pdftotext -bbox).
std::vector<Kelime> kelimeYerleri(const fs::path& pdf, const std::string& metin)
{
    const std::string xhtml = komutCiktisi("pdftotext -bbox " + tirnakla(pdf) + " -");
    std::vector<Kelime> yerler;
    int sayfa = 0;
    const std::regex oge(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (auto i = std::sregex_iterator(xhtml.begin(), xhtml.end(), oge); i != std::sregex_iterator(); ++i) {
        if (!(*i)[1].matched) {
            ++sayfa;
        } else if ((*i)[3] == metin) {
            yerler.push_back({sayfa, std::stod((*i)[1]) * kPtMm, std::stod((*i)[2]) * kPtMm});
        }
    }
    // Page by page, row by row, left to right, whatever order the text was found in.
    std::sort(yerler.begin(), yerler.end(), [](const Kelime& a, const Kelime& b) {
        return std::tuple(a.sayfa, std::lround(a.ust), a.sol) < std::tuple(b.sayfa, std::lround(b.ust), b.sol);
    });
    return yerler;
}

// Page sizes in mm (pdfinfo).
std::vector<std::pair<double, double>> sayfaBoyutlari(const fs::path& pdf)
{
    const std::string bilgi = komutCiktisi("pdfinfo -f 1 -l 999 " + tirnakla(pdf));
    std::vector<std::pair<double, double>> boyutlar;
    const std::regex satir(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    for (auto i = std::sregex_iterator(bilgi.begin(), bilgi.end(), satir); i != std::sregex_iterator(); ++i)
        boyutlar.emplace_back(std::stod((*i)[1]) * kPtMm, std::stod((*i)[2]) * kPtMm);
    return boyutlar;
}

// The codes read on each page at `dpi`, 1 bit per dot as a printer puts them, sorted. Only the
// symbologies that labels print are read, as a shop's scanner is set up for them.
std::vector<std::vector<std::string>> okunanKodlar(const fs::path& pdf, std::size_t sayfaSayisi, int dpi)
{
    std::vector<std::vector<std::string>> sayfalar;
    for (std::size_t s = 1; s <= sayfaSayisi; ++s) {
        const fs::path resim = pdf.parent_path() / (pdf.stem().string() + "-" + std::to_string(s));
        komutCiktisi("pdftoppm -f " + std::to_string(s) + " -l " + std::to_string(s) + " -r " + std::to_string(dpi) +
                     " -mono -aa no -aaVector no -png -singlefile " + tirnakla(pdf) + " " + tirnakla(resim));
        const std::string cikti = komutCiktisi("zbarimg -q --raw -Sdisable -Sean13.enable -Sean8.enable "
                                               "-Scode128.enable " + tirnakla(resim.string() + ".png"));
        std::vector<std::string> kodlar;
        std::size_t bas = 0;
        for (std::size_t son; (son = cikti.find('\n', bas)) != std::string::npos; bas = son + 1)
            kodlar.push_back(cikti.substr(bas, son - bas));
        std::sort(kodlar.begin(), kodlar.end());
        sayfalar.push_back(kodlar);
    }
    return sayfalar;
}

// Plays the print screen: every product, the skip count and the look of `ayar`, then "Yazdır";
// reports the summary the screen shows before printing.
const char* const kYazdirici = R"JS(document.addEventListener("DOMContentLoaded", function() {
  var bak = setInterval(function() {
    if (!window.BEMRA || !BEMRA.yuklendi) return;
    clearInterval(bak);
    document.querySelector('.yan .git[data-ekran="yazdir"]').click();
    var atla = document.getElementById("y-atla");
    atla.value = String(window.__atla);
    document.querySelector('input[name="y-kaynak"][value="tumu"]').click();
    ozetBildir(document.getElementById("y-ozet").textContent);
    document.getElementById("y-yazdir").click();
  }, 20);
});)JS";

class EtiketBaskisi : public testing::Test {
protected:
    static void SetUpTestSuite() { platform::surecHazirla(); }

    void SetUp() override
    {
        kok_ = fs::temp_directory_path() / ("tanzo-baski-" + std::to_string(::getpid()));
        fs::create_directories(kok_ / "TANZO" / "Veri");
        platform::ortamAyarla("LOCALAPPDATA", kok_.string());
    }
    void TearDown() override { fs::remove_all(kok_); }

    struct Sonuc {
        std::string ozet;
        std::string hata;
        bool bitti = false;
    };

    // Prints the stored list with the stored settings into `pdf` as BEMRA's "Yazdır" does, the
    // print dialog answered by printing to a file. Only the printer and the file are chosen here;
    // the paper, margins and scale are the program's.
    Sonuc yazdir(const nlohmann::json& urunler, const nlohmann::json& ayar, int atla, const fs::path& pdf)
    {
        std::ofstream(kok_ / "TANZO" / "Veri" / "urunler.json") << urunler.dump();
        std::ofstream(kok_ / "TANZO" / "Veri" / "etiket-ayar.json") << ayar.dump();
        struct Is {
            Sonuc sonuc;
            std::string yazici, adres;
        } is{{}, dosyaYazicisi(), g_filename_to_uri(pdf.c_str(), nullptr, nullptr)};
        EXPECT_FALSE(is.yazici.empty()) << "GTK's print-to-file backend is missing";

        PencereSecenekleri s;
        s.genislik = 1200;
        s.yukseklik = 800;
        s.profilKlasoru = (kok_ / "wv2").string();
        auto g = platform::NewWithOptions(s);
        if (!g) return {};
        g->Bind("ozetBildir", [&is](std::string ozet) { is.sonuc.ozet = ozet; });
        g->Init("window.__atla = " + std::to_string(atla) + ";");
        g->Init(kYazdirici);
        auto* gorunum = gtk_bin_get_child(GTK_BIN(g->Window()));
        g_signal_connect(gorunum, "print", G_CALLBACK(+[](WebKitWebView*, WebKitPrintOperation* islem, gpointer p) -> gboolean {
            auto& is = *static_cast<Is*>(p);
            GtkPrintSettings* onceki = webkit_print_operation_get_print_settings(islem);
            GtkPrintSettings* ayarlar = onceki ? gtk_print_settings_copy(onceki) : gtk_print_settings_new();
            gtk_print_settings_set_printer(ayarlar, is.yazici.c_str());
            gtk_print_settings_set(ayarlar, GTK_PRINT_SETTINGS_OUTPUT_URI, is.adres.c_str());
            gtk_print_settings_set(ayarlar, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
            webkit_print_operation_set_print_settings(islem, ayarlar);
            g_object_unref(ayarlar);
            g_object_ref(islem);
            g_signal_connect(islem, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* hata, gpointer p) {
                static_cast<Is*>(p)->sonuc.hata = hata->message;
            }), p);
            g_signal_connect(islem, "finished", G_CALLBACK(+[](WebKitPrintOperation* islem, gpointer p) {
                static_cast<Is*>(p)->sonuc.bitti = true;
                g_object_unref(islem);
            }), p);
            webkit_print_operation_print(islem);
            return TRUE;
        }), &is);
        pencereKur(*g, yerelPencereArgumanlari(*yerelProgramBul("bemra"), "bemra"));

        const auto son = Saat::now() + std::chrono::seconds(60);
        while (!is.sonuc.bitti && Saat::now() < son)
            if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(5000);
        g->Destroy();
        while (g_main_context_iteration(nullptr, FALSE)) {}
        return is.sonuc;
    }

    fs::path kok_;
};

nlohmann::json urun(const std::string& ad, const std::string& barkod, int adet)
{
    return {{"id", ad}, {"ad", ad}, {"fiyat", 12.5}, {"barkod", barkod}, {"adet", adet},
            {"eklendi", 1}, {"fiyatTarih", 1}, {"basildi", 2}};
}

// Three products, five labels, all named "Kalem …" so that the word "Kalem" marks where each
// label starts, whatever its code.
const nlohmann::json kUrunler = {urun("Kalem A", "5901234123457", 1), urun("Kalem B", "12345670", 1),
                                 urun("Kalem C", "TNZ-2024", 3)};

TEST_F(EtiketBaskisi, SayfaKagidinTamBoyundaKenarsizVeEkrandakiSayidaBasilir)
{
    const struct Durum {
        const char* sablon;
        int atla;
        double en, boy;            // the paper
        double pitchEn, pitchBoy;  // label pitch
        int sutun;
        std::string ozet;
        std::vector<std::vector<std::string>> kodlar;   // read on each page; zbar names a code once per page
    } durumlar[] = {
        {"a4-3x8", 21, 210, 297, 70, 37.125, 3, "3 ürün · 5 etiket · 2 sayfa",
         {{"12345670", "5901234123457", "TNZ-2024"}, {"TNZ-2024"}}},
        {"t-40x30", 21, 40, 30, 40, 30, 1, "3 ürün · 5 etiket · 5 sayfa",
         {{"5901234123457"}, {"12345670"}, {"TNZ-2024"}, {"TNZ-2024"}, {"TNZ-2024"}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sablon);
        const fs::path pdf = kok_ / (std::string(d.sablon) + ".pdf");
        const Sonuc sonuc = yazdir(kUrunler, {{"sablon", d.sablon}, {"bosluk", 2}}, d.atla, pdf);
        ASSERT_TRUE(sonuc.bitti) << "the print operation never finished";
        ASSERT_EQ(sonuc.hata, "");
        EXPECT_EQ(sonuc.ozet, d.ozet);
        const std::size_t sayfaSayisi = std::stoul(d.ozet.substr(d.ozet.rfind("· ") + 3));

        const auto boyutlar = sayfaBoyutlari(pdf);
        ASSERT_EQ(boyutlar.size(), sayfaSayisi) << "exactly the pages the screen announced";
        for (const auto& [en, boy] : boyutlar) {
            EXPECT_NEAR(en, d.en, 0.3);
            EXPECT_NEAR(boy, d.boy, 0.3);
        }

        // The places of the labels, in print order: the skip count leaves the first places
        // empty on sheets; thermal rolls never skip.
        const int yerSayisi = static_cast<int>(std::lround(d.en / d.pitchEn * d.boy / d.pitchBoy));
        const int ilk = yerSayisi > 1 ? d.atla : 0;
        const auto kelimeler = kelimeYerleri(pdf, "Kalem");
        ASSERT_EQ(kelimeler.size(), 5u);
        // The first label of a page at its top left place is where the name starts: inside the
        // inner margin of 2 mm, not pushed in by printer margins.
        const auto sonuncu = kelimeler.back();
        const int sonYer = (ilk + 4) % yerSayisi;
        const double solBas = sonuncu.sol - (sonYer % d.sutun) * d.pitchEn;
        const double ustBas = sonuncu.ust - (sonYer / d.sutun) * d.pitchBoy;
        EXPECT_GE(solBas, 1.9);
        EXPECT_LE(solBas, 3.0);
        EXPECT_GE(ustBas, 1.9);
        EXPECT_LE(ustBas, 3.5);
        for (int i = 0; i < 5; ++i) {
            const int yer = ilk + i;
            EXPECT_EQ(kelimeler[i].sayfa, yer / yerSayisi + 1) << "label " << i;
            EXPECT_NEAR(kelimeler[i].sol, solBas + (yer % yerSayisi % d.sutun) * d.pitchEn, 0.3) << "label " << i;
            EXPECT_NEAR(kelimeler[i].ust, ustBas + (yer % yerSayisi / d.sutun) * d.pitchBoy, 0.3) << "label " << i;
        }

        EXPECT_EQ(okunanKodlar(pdf, sayfaSayisi, 300), d.kodlar);
    }
}

// On every template, regular and discounted labels: each code reads back at 300 dpi and at
// 203 dpi (a thermal printer's 8 dots a millimetre, which a sheet may meet too), but for the
// codes that a template's labels have no room for, which they write out; also with the print
// shifted and at 97 %, on the template's paper either way. A page printed a fraction of a percent small or large takes the bars of a
// long code off the dots by its end.
TEST_F(EtiketBaskisi, HerSablondaBarkodlar203Ve300DpiOkunur)
{
    const struct {
        const char* kod;
        bool indirimli;
    } kodlar[] = {{"5901234123457", false}, {"96385074", false}, {"5901234123458", false}, {"TNZ-2024-A7B", false},
                  {"4006381333931", true},  {"40123455", true},  {"4006381333932", true},  {"TNZ-2025-B8C", true}};
    nlohmann::json urunler = nlohmann::json::array();
    for (const auto& k : kodlar) {
        nlohmann::json u = urun(std::string("Ürün ") + k.kod, k.kod, 1);
        if (k.indirimli) u["eski"] = 15;
        urunler.push_back(u);
    }
    const std::map<std::string, std::vector<std::string>> sigmayan = {
        {"a4-3x8", {}}, {"a4-3x7", {}}, {"a4-4x10", {"5901234123458", "4006381333932"}}, {"a4-2x5", {}},
        {"a4-raf", {}}, {"t-58x40", {}}, {"t-100x50", {}},
        {"t-50x30", {"5901234123458", "TNZ-2024-A7B", "4006381333932", "TNZ-2025-B8C"}},
        {"t-40x30", {"5901234123458", "TNZ-2024-A7B", "4006381333932", "TNZ-2025-B8C"}},
    };
    for (const auto& [sablon, yazili] : sigmayan) {
        SCOPED_TRACE(sablon);
        // A thermal label is a page of its own; a sheet holds all eight.
        const bool termal = sablon.starts_with("t-");
        // A sheet's paper is A4; a thermal label's paper is the label, named "t-<width>x<height>".
        double kagitEn = 210, kagitBoy = 297;
        if (termal) std::sscanf(sablon.c_str(), "t-%lfx%lf", &kagitEn, &kagitBoy);
        std::vector<std::vector<std::string>> beklenen(termal ? std::size(kodlar) : 1);
        for (std::size_t i = 0; i < std::size(kodlar); ++i)
            if (std::ranges::find(yazili, kodlar[i].kod) == yazili.end()) beklenen[termal ? i : 0].push_back(kodlar[i].kod);
        for (auto& sayfa : beklenen) std::ranges::sort(sayfa);

        for (const nlohmann::json& kaydirma : {nlohmann::json::object(), nlohmann::json{{sablon, {{"x", 1}, {"y", -1}, {"olcek", 97}}}}}) {
            SCOPED_TRACE(kaydirma.dump());
            const fs::path pdf = kok_ / (sablon + (kaydirma.empty() ? "" : "-kaymis") + "-kodlar.pdf");
            const nlohmann::json ayar = {{"sablon", sablon}, {"bosluk", 2}, {"gIndirim", true}, {"kaydirma", kaydirma}};
            const Sonuc sonuc = yazdir(urunler, ayar, 0, pdf);
            ASSERT_TRUE(sonuc.bitti) << "the print operation never finished";
            ASSERT_EQ(sonuc.hata, "");
            const auto boyutlar = sayfaBoyutlari(pdf);
            ASSERT_EQ(boyutlar.size(), beklenen.size());
            for (const auto& [en, boy] : boyutlar) {
                EXPECT_NEAR(en, kagitEn, 0.3);
                EXPECT_NEAR(boy, kagitBoy, 0.3);
            }
            for (int dpi : {203, 300}) EXPECT_EQ(okunanKodlar(pdf, beklenen.size(), dpi), beklenen) << dpi << " dpi";
        }
    }
}

// Shows each text in the store-name field and as the first label's name in the preview, and
// asks for a picture of both; the test answers by calling __devam once it has taken it.
const char* const kHarfSurucusu = R"JS(document.addEventListener("DOMContentLoaded", function() {
  var kare = function() { return new Promise(function(r) { requestAnimationFrame(function() { requestAnimationFrame(r); }); }); };
  var kutu = function(el) { var r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
  var iste = function(ad, el) {
    return kare().then(function() { return new Promise(function(r) { window.__devam = r; goruntuIste(ad, kutu(el)); }); });
  };
  var bak = setInterval(async function() {
    if (!window.BEMRA || !BEMRA.yuklendi) return;
    clearInterval(bak);
    for (var metin of ["İİİ", "III"]) {
      document.querySelector('.yan .git[data-ekran="ayarlar"]').click();
      var alan = document.getElementById("a-magaza");
      alan.value = metin;
      await iste("alan " + metin, alan);
      document.querySelector('.yan .git[data-ekran="yazdir"]').click();
      document.querySelector('input[name="y-kaynak"][value="tumu"]').click();
      BEMRA.urunler[0].ad = metin;
      BEMRA.yazdir.girildi();
      await iste("önizleme " + metin, document.querySelector("#y-onizleme .etk-ad"));
    }
    goruntuIste("", []);
  }, 20);
});)JS";

using Resim = std::vector<std::uint8_t>;

// The pixels of a rectangle of the web view, as it shows it now.
Resim gorunumParcasi(WebKitWebView* gorunum, const std::vector<double>& kutu)
{
    struct Is {
        cairo_surface_t* yuzey = nullptr;
        bool bitti = false;
    } is;
    webkit_web_view_get_snapshot(gorunum, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
                                 +[](GObject* kaynak, GAsyncResult* sonuc, gpointer p) {
                                     auto& is = *static_cast<Is*>(p);
                                     is.yuzey = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, nullptr);
                                     is.bitti = true;
                                 },
                                 &is);
    while (!is.bitti) g_main_context_iteration(nullptr, TRUE);
    Resim parca;
    if (!is.yuzey) return parca;
    cairo_surface_flush(is.yuzey);
    const int en = cairo_image_surface_get_width(is.yuzey), boy = cairo_image_surface_get_height(is.yuzey);
    const int adim = cairo_image_surface_get_stride(is.yuzey);
    const unsigned char* veri = cairo_image_surface_get_data(is.yuzey);
    const int x0 = std::max(0, static_cast<int>(kutu[0])), y0 = std::max(0, static_cast<int>(kutu[1]));
    const int x1 = std::min(en, static_cast<int>(std::ceil(kutu[0] + kutu[2])));
    const int y1 = std::min(boy, static_cast<int>(std::ceil(kutu[1] + kutu[3])));
    for (int y = y0; y < y1; ++y) parca.insert(parca.end(), veri + y * adim + x0 * 4, veri + y * adim + x1 * 4);
    cairo_surface_destroy(is.yuzey);
    return parca;
}

std::string dosyaIcerigi(const fs::path& yol)
{
    std::ifstream dosya(yol, std::ios::binary);
    return {std::istreambuf_iterator<char>(dosya), {}};
}

// Capital dotted İ must not be drawn as I: in a field, in the label preview and on paper, a
// text of İ and one of I must give different pixels.
TEST_F(EtiketBaskisi, NoktaliBuyukIHerYerdeIdenAyriCizilir)
{
    const nlohmann::json urunler = {urun("İİİ", "", 1), urun("III", "", 1)};
    std::ofstream(kok_ / "TANZO" / "Veri" / "urunler.json") << urunler.dump();
    std::ofstream(kok_ / "TANZO" / "Veri" / "etiket-ayar.json") << R"({"sablon":"t-58x40"})";

    PencereSecenekleri s;
    s.genislik = 1200;
    s.yukseklik = 800;
    s.profilKlasoru = (kok_ / "wv2").string();
    auto g = platform::NewWithOptions(s);
    ASSERT_TRUE(g);
    struct Istek {
        std::string ad;
        std::vector<double> kutu;
        bool bekliyor = false;
        bool bitti = false;
    } istek;
    g->Bind("goruntuIste", [&istek](std::string ad, std::vector<double> kutu) {
        istek = {ad, kutu, !ad.empty(), ad.empty()};
    });
    g->Init(kHarfSurucusu);
    pencereKur(*g, yerelPencereArgumanlari(*yerelProgramBul("bemra"), "bemra"));
    auto* gorunum = WEBKIT_WEB_VIEW(gtk_bin_get_child(GTK_BIN(g->Window())));
    std::map<std::string, Resim> resimler;
    const auto son = Saat::now() + std::chrono::seconds(60);
    while (!istek.bitti && Saat::now() < son) {
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(5000);
        if (!istek.bekliyor) continue;
        istek.bekliyor = false;
        resimler[istek.ad] = gorunumParcasi(gorunum, istek.kutu);
        g->Eval("window.__devam()");
    }
    g->Destroy();
    while (g_main_context_iteration(nullptr, FALSE)) {}
    ASSERT_TRUE(istek.bitti) << "the page never finished";
    for (const char* yer : {"alan", "önizleme"}) {
        SCOPED_TRACE(yer);
        const Resim& noktali = resimler[std::string(yer) + " İİİ"];
        const Resim& noktasiz = resimler[std::string(yer) + " III"];
        ASSERT_FALSE(noktali.empty());
        EXPECT_EQ(noktali.size(), noktasiz.size()) << "the same place was taken";
        EXPECT_NE(noktali, noktasiz);
    }

    // On paper: each label on a page of its own, the same but for the name.
    const fs::path pdf = kok_ / "harfler.pdf";
    const Sonuc sonuc = yazdir(urunler, {{"sablon", "t-58x40"}}, 0, pdf);
    ASSERT_TRUE(sonuc.bitti);
    ASSERT_EQ(sayfaBoyutlari(pdf).size(), 2u);
    std::vector<std::string> sayfalar;
    for (int sayfa : {1, 2}) {
        const fs::path resim = kok_ / ("harfler-" + std::to_string(sayfa));
        komutCiktisi("pdftoppm -f " + std::to_string(sayfa) + " -l " + std::to_string(sayfa) +
                     " -r 300 -gray -singlefile " + tirnakla(pdf) + " " + tirnakla(resim));
        sayfalar.push_back(dosyaIcerigi(resim.string() + ".pgm"));
    }
    ASSERT_FALSE(sayfalar[0].empty());
    EXPECT_EQ(sayfalar[0].size(), sayfalar[1].size());
    EXPECT_NE(sayfalar[0], sayfalar[1]);
}

}  // namespace
}  // namespace tanzo
