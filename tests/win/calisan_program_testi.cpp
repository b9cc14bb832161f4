// The real executables under Wine against the stand-in WebView2 runtime: the
// runtime found where it is installed, the web view made and set up, the page
// bridge carrying binding calls both ways, and the window's own behaviour.
#include "cekirdek/ayarlar.h"
#include "platform/dosya.h"
#include "platform/win32/webview2.h"
#include "tests/win/gecici_kayit.h"
#include "tests/win/sahte_program.h"
#include "window/cevrimdisi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

namespace tanzo::test {
namespace {

const std::wstring kRovek = L"--uygulama rovek";

std::string program() { return winYolu(TANZO_PROGRAMI); }

nlohmann::json cagri(int id, const std::string& ad, nlohmann::json parametreler = nlohmann::json::array())
{
    return {{"komut", "mesaj"},
            {"sira", id},
            {"metin", nlohmann::json{{"id", id}, {"method", ad}, {"params", parametreler}}.dump()}};
}

// The answer to the page's call `id` as the page's message listener receives
// it, without its id: "<kind>\n<content>".
std::optional<std::string> yanit(const SahteOrtam& ortam, int id, int bekleme = 20000)
{
    const std::string onek = std::to_string(id) + " ";
    auto kayit = ortam.bekle(
        [&](const nlohmann::json& k) {
            return k.value("olay", "") == "postaMetin" && k.value("metin", "").starts_with(onek);
        },
        bekleme);
    if (!kayit) return std::nullopt;
    return (*kayit)["metin"].get<std::string>().substr(onek.size());
}

// Answers as data: a text as itself, other values as JSON, errors as their message.
std::string metinCevap(const std::string& metin) { return "s\n" + metin; }
std::string degerCevap(const nlohmann::json& deger) { return "j\n" + deger.dump(); }
std::string hataCevap(const std::string& metin) { return "e\n" + metin; }

// After a normal end: every object released, nothing called after its release,
// after Close or from another thread, no exception into the runtime, no event
// delivered inside a handler's message loop, no document refused for its size,
// and no document started before the scripts added for it were ready.
void temizBitti(const SahteOrtam& ortam)
{
    const auto son = ortam.olay("son", 10000);
    ASSERT_TRUE(son) << "the runtime was not unloaded";
    EXPECT_EQ((*son)["canli"], nlohmann::json::array()) << "objects the program did not release";
    for (const auto& k : ortam.kayitlar()) {
        const std::string olay = k.value("olay", "");
        EXPECT_TRUE(olay != "olumdenSonra" && olay != "yanlisIplik" && olay != "kapandiktanSonra" &&
                    olay != "istisnaSizdi" && olay != "uygulanmadi" && olay != "htmlReddedildi" &&
                    olay != "icIceTeslim")
            << k.dump();
        if (olay == "belge") EXPECT_EQ(k["bekleyenBetikler"], 0) << k.dump();
    }
}

// --- finding the runtime -------------------------------------------------------

class CalismaZamaniYeri : public ::testing::TestWithParam<SahteYer> {};

TEST_P(CalismaZamaniYeri, BulunurPencereAcilirVeTemizKapanir)
{
    SahteOrtam ortam;
    ortam.calismaZamaniKur(GetParam());
    Calisan tanzo(program(), kRovek);
    ASSERT_TRUE(tanzo.sayfa()) << "no web view was made";

    const auto olusturma = ortam.olay("ortam");
    ASSERT_TRUE(olusturma);
    EXPECT_EQ((*olusturma)["kullaniciVerisi"], ortam.yerel() + "\\TANZO\\Veri\\wv2");
    const auto git = ortam.olay("git");
    ASSERT_TRUE(git);
    EXPECT_EQ((*git)["adres"], "https://rovek." + std::string(ayar::evAlani) + "/");

    PostMessageW(tanzo.pencere(), WM_CLOSE, 0, 0);
    EXPECT_EQ(tanzo.bitis(), 0u);
    temizBitti(ortam);
}

INSTANTIATE_TEST_SUITE_P(Yerler, CalismaZamaniYeri,
                         ::testing::Values(SahteYer::MakineKaydi, SahteYer::KullaniciKaydi));

// Microsoft's loader beside the executable counts only in the program's own
// installation folder. Elsewhere a DLL of that name is never loaded: the
// executable's carried copy is, from the user's own program folder, written
// anew when the file there differs from it.
class YukleyiciDll : public ::testing::TestWithParam<bool> {};

TEST_P(YukleyiciDll, YalnizcaKurulumKlasorundeKullanilir)
{
    const bool kurulumda = GetParam();
    SahteOrtam ortam;
    ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
    const std::filesystem::path klasor =
        platform::genis(ortam.yerel() + (kurulumda ? "\\Programs\\TANZO" : "\\Indirilenler"));
    const std::filesystem::path tasinan = platform::genis(ortam.yerel() + "\\TANZO\\WebView2");
    std::filesystem::create_directories(klasor);
    std::filesystem::create_directories(tasinan);
    CopyFileW(platform::genis(program()).c_str(), (klasor / L"TANZO.exe").c_str(), FALSE);
    // In the downloads folder and in the user's program folder: a planted DLL without the loader's exports.
    const std::wstring yukleyici = platform::genis(winYolu(TANZO_WEBVIEW2_YUKLEYICI));
    const std::wstring sahtesi = platform::genis(winYolu(TANZO_KAYDEDICI));
    CopyFileW((kurulumda ? yukleyici : sahtesi).c_str(), (klasor / L"WebView2Loader.dll").c_str(), FALSE);
    if (!kurulumda) CopyFileW(sahtesi.c_str(), (tasinan / L"WebView2Loader.dll").c_str(), FALSE);

    Calisan tanzo(platform::dar((klasor / L"TANZO.exe").wstring()), kRovek);
    ASSERT_TRUE(tanzo.sayfa()) << "no web view was made";
    ASSERT_TRUE(ortam.olay("ortam"));
    const auto yazilan = dosyaOku(platform::dar((tasinan / L"WebView2Loader.dll").wstring()));
    if (kurulumda) {
        EXPECT_FALSE(yazilan.basarili()) << "the carried copy was written beside an installed loader";
    } else {
        ASSERT_TRUE(yazilan.basarili());
        EXPECT_EQ(yazilan.deger(), dosyaOku(platform::dar(yukleyici)).deger());
    }
    PostMessageW(tanzo.pencere(), WM_CLOSE, 0, 0);
    EXPECT_EQ(tanzo.bitis(), 0u);
    temizBitti(ortam);
}

INSTANTIATE_TEST_SUITE_P(Klasorler, YukleyiciDll, ::testing::Bool(),
                         [](const auto& bilgi) { return bilgi.param ? "KurulumKlasoru" : "IndirilenlerKlasoru"; });

// --- one window of a web application ------------------------------------------------

class RovekPenceresi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
        ASSERT_TRUE(tanzo.sayfa()) << "no web view was made";
        ASSERT_TRUE(ortam.olay("belge")) << "the page was not loaded";
    }
    SahteOrtam ortam;
    Calisan tanzo{program(), kRovek};
};

TEST_F(RovekPenceresi, AyarlarVeBelgeBetikleriGezinmedenOnce)
{
    std::map<std::string, bool> ayarlar;
    std::vector<std::string> betikler;
    bool gezindi = false, gezindiktenSonraBetik = false;
    for (const auto& k : ortam.kayitlar()) {
        if (k["olay"] == "ayar") ayarlar[k["ad"]] = k["deger"];
        if (k["olay"] == "git") gezindi = true;
        if (k["olay"] == "belgeBetigi") {
            betikler.push_back(k["metin"]);
            gezindiktenSonraBetik |= gezindi;
        }
    }
    const std::map<std::string, bool> beklenen{
        {"AreDefaultContextMenusEnabled", true}, {"AreDevToolsEnabled", false},
        {"IsStatusBarEnabled", false},           {"IsZoomControlEnabled", false},
        {"AreBrowserAcceleratorKeysEnabled", false}, {"IsSwipeNavigationEnabled", false},
    };
    EXPECT_EQ(ayarlar, beklenen);

    // The bridge first, then the nine binding stubs, then the integration script, all before the page.
    EXPECT_FALSE(gezindiktenSonraBetik);
    ASSERT_EQ(betikler.size(), 11u);
    EXPECT_NE(betikler[0].find("window.chrome.webview"), std::string::npos);
    EXPECT_NE(betikler[0].find("addEventListener(\"message\""), std::string::npos);
    for (int i = 1; i <= 9; ++i) EXPECT_NE(betikler[i].find("window._rpc"), std::string::npos) << betikler[i];
    EXPECT_NE(betikler[10].find("TANZO_MASAUSTU"), std::string::npos);
    // The document starts only once all of them are ready (their additions completed).
    const auto belge = ortam.olay("belge");
    ASSERT_TRUE(belge);
    EXPECT_EQ((*belge)["betikler"], 11);
    EXPECT_EQ((*belge)["bekleyenBetikler"], 0);
}

TEST_F(RovekPenceresi, BaglantilarSayfadanGelipSayfayaDoner)
{
    ASSERT_TRUE(tanzo.komut(cagri(1, "rovekSurum")));
    EXPECT_EQ(yanit(ortam, 1), metinCevap("TANZO Masaüstü 1.1.0"));

    ASSERT_TRUE(tanzo.komut(cagri(2, "yokBoyleBirBaglanti")));
    EXPECT_EQ(yanit(ortam, 2), degerCevap(nullptr));

    ASSERT_TRUE(tanzo.komut(cagri(3, "rovekTema", {true})));
    EXPECT_EQ(yanit(ortam, 3), hataCevap("function arguments mismatch"));

    // Not a call: written to the diagnostic output and dropped; the window goes on.
    ASSERT_TRUE(tanzo.komut({{"komut", "mesaj"}, {"sira", 4}, {"metin", "{bozuk"}}));
    ASSERT_TRUE(tanzo.komut({{"komut", "mesaj"}, {"sira", 5}, {"json", "{\"id\":5}"}}));
    ASSERT_TRUE(tanzo.komut(cagri(6, "rovekSurum")));
    EXPECT_TRUE(yanit(ortam, 6));
    EXPECT_FALSE(yanit(ortam, 4, 0));
    EXPECT_FALSE(yanit(ortam, 5, 0));
}

TEST_F(RovekPenceresi, SayfaBasligiPencereBasligiOlur)
{
    ASSERT_TRUE(tanzo.komut(cagri(1, "tnBaslik", {"  Faturalar "})));
    ASSERT_TRUE(yanit(ortam, 1));
    EXPECT_EQ(pencereMetni(tanzo.pencere()), "Faturalar — ROVEK");
}

// The window's rectangle once it has stopped changing (the first show and
// the way back from full screen are carried out asynchronously by Wine's
// window manager), waiting up to `bekleme` ms.
RECT duranDikdortgen(HWND pencere, int bekleme = 3000)
{
    RECT onceki{}, simdi{};
    GetWindowRect(pencere, &onceki);
    for (int gecen = 0; gecen < bekleme; gecen += 100) {
        Sleep(100);
        GetWindowRect(pencere, &simdi);
        if (EqualRect(&simdi, &onceki) && gecen >= 300) break;
        onceki = simdi;
    }
    return simdi;
}

TEST_F(RovekPenceresi, TamEkranAcilirVeKapanir)
{
    const HWND pencere = tanzo.pencere();
    const RECT once = duranDikdortgen(pencere);
    ASSERT_TRUE(tanzo.komut(cagri(1, "tnTamEkran")));
    EXPECT_EQ(yanit(ortam, 1), degerCevap(true));
    ASSERT_TRUE(tanzo.komut(cagri(2, "rovekTamEkranMi")));
    EXPECT_EQ(yanit(ortam, 2), degerCevap(true));
    RECT tam{};
    GetWindowRect(pencere, &tam);
    MONITORINFO ekran{sizeof ekran};
    GetMonitorInfoW(MonitorFromWindow(pencere, MONITOR_DEFAULTTONEAREST), &ekran);
    EXPECT_TRUE(EqualRect(&tam, &ekran.rcMonitor));

    ASSERT_TRUE(tanzo.komut(cagri(3, "rovekTamEkran")));
    EXPECT_EQ(yanit(ortam, 3), degerCevap(false));
    const RECT sonra = duranDikdortgen(pencere);
    EXPECT_TRUE(EqualRect(&sonra, &once));
}

// The browser switches reach the runtime through Microsoft's loader: the
// arguments when the environment is made, the background colour when the web view is.
TEST_F(RovekPenceresi, TarayiciAnahtarlariCalismaZamaninaUlasir)
{
    const auto giris = ortam.olay("ic");
    const auto olusturma = ortam.olay("ortam");
    const auto denetleyici = ortam.olay("denetleyiciIstendi");
    ASSERT_TRUE(giris && olusturma && denetleyici);
    const std::string argumanlar =
        "--disable-features=msSmartScreenProtection --autoplay-policy=no-user-gesture-required";
    // Microsoft's loader hands the runtime no options of its own (null): the runtime then
    // takes the switches from the environment of the process it runs in.
    const nlohmann::json& verilen = (*giris)["argumanlar"];
    EXPECT_EQ(verilen.is_null() ? (*olusturma)["ortamArgumanlari"] : verilen, argumanlar)
        << giris->dump() << olusturma->dump();
    EXPECT_EQ((*denetleyici)["arkaPlan"], "FF0B1120");
}

TEST_F(RovekPenceresi, KucultulunceWebViewGizlenirGeriGelinceGorunur)
{
    // Whether, within 10 s, the controller's visibility was last set to `deger`, and set so
    // at least `kez` times. Wine may report a window's state more than once on its way.
    auto gorunurluk = [&](bool deger, int kez) {
        for (int gecen = 0; gecen < 10000; gecen += 50) {
            int sayi = 0;
            bool son = !deger;
            for (const auto& k : ortam.kayitlar()) {
                if (k["olay"] != "gorunur") continue;
                son = k["deger"] == true;
                sayi += son == deger;
            }
            if (son == deger && sayi >= kez) return true;
            Sleep(50);
        }
        return false;
    };
    const HWND pencere = tanzo.pencere();
    ShowWindow(pencere, SW_MINIMIZE);
    EXPECT_TRUE(gorunurluk(false, 1));
    ShowWindow(pencere, SW_RESTORE);
    EXPECT_TRUE(gorunurluk(true, 1));
    ShowWindow(pencere, SW_MINIMIZE);
    EXPECT_TRUE(gorunurluk(false, 2));
    ShowWindow(pencere, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(gorunurluk(true, 2));
}

TEST_F(RovekPenceresi, IzinTablosuOlaydaUygulanir)
{
    const std::string ev = ayar::evAlani;
    const struct {
        int tur;
        std::string adres;
        int durum;
    } tablo[] = {
        {6, "https://rovek." + ev + "/", 1},   // clipboard read on our pages: allowed
        {6, "https://kotu.example/", 0},        // elsewhere: the web view asks
        {2, "https://rovek." + ev + "/", 0},   // camera: the web view asks
    };
    int sira = 0;
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.adres);
        ++sira;
        ASSERT_TRUE(tanzo.komut({{"komut", "izin"}, {"sira", sira}, {"tur", satir.tur}, {"adres", satir.adres}}));
        const auto sonuc =
            ortam.bekle([&](const nlohmann::json& k) { return k["olay"] == "izinSonucu" && k["sira"] == sira; });
        ASSERT_TRUE(sonuc);
        EXPECT_EQ((*sonuc)["durum"], satir.durum);
    }
}

TEST_F(RovekPenceresi, WebViewPencereyiDoldurur)
{
    const HWND pencere = tanzo.pencere();
    SetWindowPos(pencere, nullptr, 0, 0, 1000, 700, SWP_NOZORDER | SWP_NOMOVE);
    RECT alan{};
    GetClientRect(pencere, &alan);
    const nlohmann::json beklenen{alan.left, alan.top, alan.right, alan.bottom};
    EXPECT_TRUE(ortam.bekle([&](const nlohmann::json& k) { return k["olay"] == "sinir" && k["deger"] == beklenen; }));
}

TEST(YeniPencereIstegi, TiklamaKuraliylaBuradaDisaridaYaDaAyri)
{
    Kaydediciler kaydedici({});
    kaydedici.sistemde("rundll32");
    SahteOrtam ortam;
    ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
    Calisan tanzo(program(), kRovek);
    ASSERT_TRUE(tanzo.sayfa());
    ASSERT_TRUE(ortam.olay("belge"));

    const std::string ev = ayar::evAlani;
    const struct {
        std::string adres;
        bool islendi;
        const char* nereye;   // "git": loaded here; "disari": the user's browser; "ayri": a window of its own
        std::string acilan = "";   // what the browser gets, when not the address itself
    } tablo[] = {
        {"https://rovek." + ev + "/yazdir", true, "git"},
        {"https://kotu.example/sayfa", true, "disari"},
        {"HTTPS://Kotu.Example:443/a b/../\"c\"", true, "disari", "https://kotu.example/%22c%22"},
        {"mailto:destek@" + ev, true, "disari"},
        {"about:blank", true, "ayri"},
        {"blob:https://rovek." + ev + "/0b6f", true, "ayri"},
    };
    int sira = 0;
    std::size_t disari = 0;
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.adres);
        ++sira;
        ASSERT_TRUE(tanzo.komut({{"komut", "yeniPencere"}, {"sira", sira}, {"adres", satir.adres}}));
        const auto sonuc = ortam.bekle(
            [&](const nlohmann::json& k) { return k["olay"] == "yeniPencereSonucu" && k["sira"] == sira; });
        ASSERT_TRUE(sonuc);
        EXPECT_EQ((*sonuc)["islendi"], satir.islendi);
        EXPECT_EQ((*sonuc)["yeniPencere"], std::string(satir.nereye) == "ayri");
        const bool gitti = ortam
                               .bekle([&](const nlohmann::json& k) { return k["olay"] == "git" && k["adres"] == satir.adres; },
                                      0)
                               .has_value();
        EXPECT_EQ(gitti, std::string(satir.nereye) == "git");
        if (std::string(satir.nereye) == "disari") {
            const auto kayitlar = kaydedici.kayitlar(++disari);
            ASSERT_EQ(kayitlar.size(), disari);
            EXPECT_EQ(kayitlar.back()["kuyruk"],
                      "url.dll,FileProtocolHandler " + (satir.acilan.empty() ? satir.adres : satir.acilan));
        }
    }
    Sleep(300);   // a late start would have written by now
    EXPECT_EQ(kaydedici.kayitlar(0, 0).size(), disari);
}

TEST(YeniPencereIstegi, OnizlemeBaglantisizKendiPenceresindeAcilirVeProgramlaKapanir)
{
    SahteOrtam ortam;
    ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
    Calisan tanzo(program(), kRovek);
    ASSERT_TRUE(tanzo.sayfa());
    ASSERT_TRUE(ortam.olay("belge"));
    const HWND ana = tanzo.pencere();

    auto onizlemeAc = [&](int sira, const std::string& adres) -> HWND {
        if (!tanzo.komut({{"komut", "yeniPencere"}, {"sira", sira}, {"adres", adres}})) return nullptr;
        const auto sonuc = ortam.bekle(
            [&](const nlohmann::json& k) { return k["olay"] == "yeniPencereSonucu" && k["sira"] == sira; });
        if (!sonuc || (*sonuc)["yeniPencere"] != true) return nullptr;
        const auto ayrilar = tanzo.ayriPencereler();
        return ayrilar.size() == 1 ? ayrilar.front() : nullptr;
    };
    const HWND onizleme = onizlemeAc(1, "about:blank");
    ASSERT_TRUE(onizleme);
    EXPECT_TRUE(FindWindowExW(onizleme, nullptr, L"TanzoSahteSayfa", nullptr)) << "its web view fills it";
    EXPECT_EQ(pencereMetni(onizleme), pencereMetni(ana));
    // Only the main window speaks to the program: the preview has no bridge and no bindings.
    std::size_t kanallar = 0;
    for (const auto& k : ortam.kayitlar())
        if (k.value("olay", "") == "abone" && k.value("ad", "") == "WebMessageReceived") ++kanallar;
    EXPECT_EQ(kanallar, 1u);

    PostMessageW(onizleme, WM_CLOSE, 0, 0);
    for (int i = 0; i < 100 && IsWindow(onizleme); ++i) Sleep(50);
    EXPECT_FALSE(IsWindow(onizleme));
    EXPECT_TRUE(IsWindow(ana));

    // A preview still open when the user closes the program goes with it, releasing all it held.
    ASSERT_TRUE(onizlemeAc(2, "blob:https://rovek." + std::string(ayar::evAlani) + "/0b6f"));
    PostMessageW(ana, WM_CLOSE, 0, 0);
    EXPECT_EQ(tanzo.bitis(), 0u);
    temizBitti(ortam);
}

// --- the scale of the screen ------------------------------------------------------------

// The launcher's 1080 x 720 logical pixels at the screen's scale, centred in the work area
// of the test display's 1920 x 1080 desktop: at 112 dpi 1260 x 840 still fit; at 192 dpi
// 2160 x 1440 are larger than the desktop, and the window is shrunk to the work area.
TEST(EkranOlcegi, PencereOlceklenirVeCalismaAlaninaSigar)
{
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);   // to read the real pixels
    for (const auto& [dpi, genislik, yukseklik] : {std::tuple{112, 1260, 840}, std::tuple{192, 2160, 1440}}) {
        SCOPED_TRACE(dpi);
        GeciciKayit olcek(L"Control Panel\\Desktop", L"LogPixels", static_cast<DWORD>(dpi));
        SahteOrtam ortam;
        ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
        Calisan tanzo(program(), L"");
        ASSERT_TRUE(tanzo.sayfa()) << "no web view was made";
        MONITORINFO monitor{sizeof monitor};
        ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(tanzo.pencere(), MONITOR_DEFAULTTONEAREST), &monitor));
        const RECT& alan = monitor.rcWork;
        const int en = std::min<int>(genislik, alan.right - alan.left);
        const int boy = std::min<int>(yukseklik, alan.bottom - alan.top);
        RECT r{};
        GetWindowRect(tanzo.pencere(), &r);
        EXPECT_EQ(r.right - r.left, en);
        EXPECT_EQ(r.bottom - r.top, boy);
        EXPECT_EQ(r.left, alan.left + (alan.right - alan.left - en) / 2);
        EXPECT_EQ(r.top, alan.top + (alan.bottom - alan.top - boy) / 2);
        if (dpi == 192) EXPECT_GT(genislik, alan.right - alan.left) << "this case must be wider than the work area";
    }
}

// --- a local program: large data both ways --------------------------------------------

TEST(BemraPenceresi, BuyukVeriSayfadanDepoyaVeGeriGider)
{
    SahteOrtam ortam;
    ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
    // Installed, so the program opens its window instead of offering to install itself.
    const std::filesystem::path kurulu = platform::genis(ortam.yerel() + "\\Programs\\TANZO-bemra");
    std::filesystem::create_directories(kurulu);
    CopyFileW(platform::genis(winYolu(TANZO_BEMRA)).c_str(), (kurulu / L"BEMRA.exe").c_str(), FALSE);
    Calisan bemra(winYolu(TANZO_BEMRA), L"");
    ASSERT_TRUE(bemra.sayfa()) << "no web view was made";
    ASSERT_TRUE(ortam.olay("belge"));

    // A list as the pages store it, of names that would break out of a script.
    nlohmann::json liste = nlohmann::json::array();
    std::size_t boyut = 0;
    for (int i = 0; boyut < (13u << 20); ++i) boyut += liste.emplace_back("Ürün ğüşİ \"tırnak\" \\ </script> " + std::to_string(i)).dump().size() + 1;
    const std::string veri = liste.dump();
    // As the page bridge sends a long text: in parts ahead of its call, here cut
    // between characters. A call that lost a part is refused and stores nothing.
    std::vector<std::string> parcalar;
    for (std::size_t bas = 0, son; bas < veri.size(); bas = son) {
        son = std::min(bas + (1u << 20), veri.size());
        while (son < veri.size() && (static_cast<unsigned char>(veri[son]) & 0xC0) == 0x80) --son;
        parcalar.push_back(veri.substr(bas, son - bas));
    }
    const auto parcaliCagri = [&](int id, std::size_t atlanan) {
        for (std::size_t i = 0; i < parcalar.size(); ++i)
            if (i != atlanan)
                ASSERT_TRUE(bemra.komut({{"komut", "mesaj"},
                                         {"metin", "p " + std::to_string(id) + " 1 " + std::to_string(i) + "\n" + parcalar[i]}}));
        ASSERT_TRUE(bemra.komut({{"komut", "mesaj"},
                                 {"sira", id},
                                 {"metin", nlohmann::json{{"id", id},
                                                          {"method", "tnVeriYaz"},
                                                          {"params", {"urunler", nullptr}},
                                                          {"parcali", {{1, parcalar.size()}}}}
                                               .dump()}}));
    };
    parcaliCagri(4, 1);
    EXPECT_EQ(yanit(ortam, 4, 60000), hataCevap("invalid RPC message: the parts of argument 1 are missing or out of order"));
    parcaliCagri(1, parcalar.size());
    EXPECT_EQ(yanit(ortam, 1, 60000), degerCevap(true));
    ASSERT_TRUE(bemra.komut(cagri(2, "tnVeri", {"urunler"})));
    const auto okunan = yanit(ortam, 2, 60000);
    ASSERT_TRUE(okunan);
    EXPECT_TRUE(*okunan == metinCevap(veri)) << "the text did not come back as it was: " << okunan->substr(0, 200);

    // Closed by the user: the page first stores what waits for its write delay,
    // then ends the window itself.
    PostMessageW(bemra.pencere(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(ortam.bekle([](const nlohmann::json& k) {
        return k.value("olay", "") == "betik" && k.value("metin", "").find("window.__tnKapanis()") != std::string::npos;
    }));
    bemra.komut(cagri(3, "tnKapat"));   // unless the window's bound for the page ended it already
    EXPECT_EQ(bemra.bitis(), 0u);
    temizBitti(ortam);
}

// The kiosk shows its window only once its first document has begun, so a scanner typing
// as soon as the window is there never types between documents. Its full screen comes
// first here, as on a slow PC: the window shows full screen all the same.
TEST(KioskPenceresi, IlkBelgesiBaslayincaTamEkranGorunur)
{
    SahteOrtam ortam;
    ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
    OrtamDegeri beklet("TANZO_SAHTE_GEZINTI_BEKLET", "1");
    const std::filesystem::path kurulu = platform::genis(ortam.yerel() + "\\Programs\\TANZO-kuvil");
    std::filesystem::create_directories(kurulu);
    CopyFileW(platform::genis(winYolu(TANZO_KUVIL)).c_str(), (kurulu / L"KUVIL.exe").c_str(), FALSE);
    Calisan kuvil(winYolu(TANZO_KUVIL), L"");
    ASSERT_TRUE(kuvil.sayfa()) << "no web view was made";
    ASSERT_TRUE(ortam.olay("html")) << "the kiosk's document was never given";
    const HWND pencere = kuvil.pencere();
    EXPECT_FALSE(IsWindowVisible(pencere)) << "shown before its first document";
    const auto cercevesiz = [&] { return !(GetWindowLongPtrW(pencere, GWL_STYLE) & WS_CAPTION); };
    for (int gecen = 0; !cercevesiz() && gecen < 20000; gecen += 50) Sleep(50);
    ASSERT_TRUE(cercevesiz()) << "the kiosk never went full screen";
    EXPECT_FALSE(IsWindowVisible(pencere)) << "shown by its full screen, before its first document";

    ASSERT_TRUE(kuvil.komut({{"komut", "gezintiSurdur"}}));
    for (int gecen = 0; !IsWindowVisible(pencere) && gecen < 20000; gecen += 50) Sleep(50);
    ASSERT_TRUE(IsWindowVisible(pencere)) << "never shown";
    EXPECT_TRUE(ortam.olay("belge", 0)) << "shown before its document began";
    MONITORINFO monitor{sizeof monitor};
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(pencere, MONITOR_DEFAULTTONEAREST), &monitor));
    RECT r{};
    GetWindowRect(pencere, &r);
    EXPECT_TRUE(cercevesiz());
    // Maximised, it would be fitted to the work area, the taskbar's place left out (this
    // desktop has none, so the size alone cannot tell).
    EXPECT_FALSE(IsZoomed(pencere)) << "maximised over its full screen";
    EXPECT_TRUE(EqualRect(&r, &monitor.rcMonitor))
        << "at " << r.left << "," << r.top << " " << r.right - r.left << " x " << r.bottom - r.top
        << ", not over the whole monitor";

    PostMessageW(pencere, WM_CLOSE, 0, 0);
    kuvil.komut(cagri(1, "tnKapat"));   // unless the window's bound for the page ended it already
    EXPECT_EQ(kuvil.bitis(), 0u);
    temizBitti(ortam);
}

// --- creation that does not finish ----------------------------------------------------

TEST(WebViewOlusturma, OlusturmaSurerkenKapananPencereKutusuzKapanir)
{
    SahteOrtam ortam;
    ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
    OrtamDegeri gecikme("TANZO_SAHTE_DENETLEYICI_GECIKMESI", "60000");
    Calisan tanzo(program(), kRovek);
    const HWND pencere = tanzo.pencere();
    ASSERT_TRUE(pencere);
    ASSERT_TRUE(ortam.olay("denetleyiciIstendi"));
    PostMessageW(pencere, WM_CLOSE, 0, 0);
    EXPECT_FALSE(tanzo.kutu(3000)) << "an error box for a window the user closed";
    EXPECT_EQ(tanzo.bitis(15000), 0u) << "the program did not end when its window was closed";
}

// Each cause of a failed creation in the user's words: only a missing runtime
// points to the download page; the others name the cause, the data folder when
// the cause lies there, and the HRESULT.
TEST(OlusturmaHatasi, NedeniyleSoylenir)
{
    const std::string indir =
        "Program penceresi açılamadı. Microsoft Edge WebView2 çalışma zamanı gerekli:\n" + std::string(ayar::webview2Adresi);
    const std::string klasor = "\n\nVeri klasörü: <veri>\n";
    const struct {
        const char* adim;
        const char* hata;
        std::string metin;
    } tablo[] = {
        {"TANZO_SAHTE_ORTAM_HATASI", "80070002", indir},
        {"TANZO_SAHTE_ORTAM_HATASI", "8007139F",
         "Program penceresi açılamadı: WebView2 veri klasörü, başka ayarlarla ya da başka bir WebView2 sürümüyle "
         "açılmış bir pencere tarafından kullanılıyor. Açık TANZO pencerelerini kapatıp yeniden deneyin." +
             klasor + "Hata kodu: 0x8007139F"},
        {"TANZO_SAHTE_DENETLEYICI_HATASI", "80070005",
         "Program penceresi açılamadı: WebView2 veri klasörü oluşturulamıyor ya da kullanılamıyor: erişim izni yok." +
             klasor + "Hata kodu: 0x80070005"},
        {"TANZO_SAHTE_ORTAM_HATASI", "80070050",
         "Program penceresi açılamadı: WebView2 veri klasörü oluşturulamadı: aynı adda bir dosya zaten var." +
             klasor + "Hata kodu: 0x80070050"},
        {"TANZO_SAHTE_DENETLEYICI_HATASI", "80070070",
         "Program penceresi açılamadı: Bilgisayarda çok sayıda eski WebView2 sürümü birikti ya da disk dolu. "
         "WebView2 kullanan açık programları kapatıp yeniden deneyin.\n\nHata kodu: 0x80070070"},
        {"TANZO_SAHTE_ORTAM_HATASI", "8007064E",
         "Program penceresi açılamadı: Kullanılan WebView2 çalışma zamanı sürümü kaldırılmış. Programı kapatıp "
         "yeniden açın.\n\nHata kodu: 0x8007064E"},
        {"TANZO_SAHTE_DENETLEYICI_HATASI", "80004005",
         "Program penceresi açılamadı: WebView2 başlatılamadı." + klasor + "Hata kodu: 0x80004005"},
    };
    for (const auto& satir : tablo) {
        SCOPED_TRACE(std::string(satir.adim) + " " + satir.hata);
        SahteOrtam ortam;
        ortam.calismaZamaniKur(SahteYer::MakineKaydi);
        OrtamDegeri hata(satir.adim, satir.hata);
        Calisan tanzo(program(), kRovek);
        const HWND kutu = tanzo.kutu();
        ASSERT_TRUE(kutu) << "no message box; the program ended with " << tanzo.bitis(0).value_or(259);
        EXPECT_EQ(pencereMetni(kutu), "TANZO");
        std::string beklenen = satir.metin;
        if (const auto yer = beklenen.find("<veri>"); yer != std::string::npos)
            beklenen.replace(yer, 6, ortam.yerel() + "\\TANZO\\Veri\\wv2");
        EXPECT_EQ(pencereMetni(GetDlgItem(kutu, 0xFFFF)), beklenen);
        PostMessageW(kutu, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(tanzo.bitis(), 0u);
        temizBitti(ortam);
    }
}

// --- a process of the runtime fails ---------------------------------------------

// The `kacinci`th record named `ad` (from 1), waiting up to `bekleme` ms.
std::optional<nlohmann::json> kacinciOlay(const SahteOrtam& ortam, const std::string& ad, int kacinci,
                                          int bekleme = 20000)
{
    for (int gecen = 0;; gecen += 50) {
        int sayi = 0;
        for (const auto& k : ortam.kayitlar())
            if (k.value("olay", "") == ad && ++sayi == kacinci) return k;
        if (gecen >= bekleme) return std::nullopt;
        Sleep(50);
    }
}

// The kinds of COREWEBVIEW2_PROCESS_FAILED_KIND the program acts on.
enum SurecTuru { TarayiciSureci = 0, SayfaSureciBitti = 1, SayfaSureciYanitsiz = 2 };

nlohmann::json surecHatasi(SurecTuru tur) { return {{"komut", "surecHatasi"}, {"tur", tur}}; }

// The browser process exits: the same window gets a new web view, with its
// bridge and scripts, showing the same document within 10 s: the address of a
// web application, the launcher's own page.
class TarayiciKapanir : public ::testing::TestWithParam<bool> {};

TEST_P(TarayiciKapanir, AyniPenceredeYeniWebViewAyniBelge)
{
    const bool rovek = GetParam();
    SahteOrtam ortam;
    ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
    Calisan tanzo(program(), rovek ? kRovek : L"");
    ASSERT_TRUE(tanzo.sayfa()) << "no web view was made";
    const auto ilk = ortam.olay("belge");
    ASSERT_TRUE(ilk);
    const HWND pencere = tanzo.pencere();

    ASSERT_TRUE(tanzo.komut(surecHatasi(TarayiciSureci)));
    ASSERT_TRUE(ortam.olay("tarayiciKapandi"));
    const auto ikinci = kacinciOlay(ortam, "belge", 2, 10000);
    ASSERT_TRUE(ikinci) << "the document was not shown again within 10 s";
    EXPECT_EQ((*ikinci)["adres"], (*ilk)["adres"]);
    EXPECT_EQ((*ikinci)["betikler"], (*ilk)["betikler"]);
    EXPECT_TRUE(kacinciOlay(ortam, "ortam", 2, 0)) << "the web view must come from a new environment";
    EXPECT_FALSE(ortam.olay("eskiOrtam", 0));
    EXPECT_EQ(tanzo.pencere(), pencere);
    EXPECT_FALSE(tanzo.kutu(0));

    ASSERT_TRUE(tanzo.komut(cagri(1, "tnBaslik", {"Yeniden"})));
    EXPECT_TRUE(yanit(ortam, 1)) << "the new web view has no bridge";
    PostMessageW(pencere, WM_CLOSE, 0, 0);
    EXPECT_EQ(tanzo.bitis(), 0u);
    temizBitti(ortam);
}

INSTANTIATE_TEST_SUITE_P(Belgeler, TarayiciKapanir, ::testing::Bool(),
                         [](const auto& bilgi) { return bilgi.param ? "Adres" : "Baslatici"; });

// A page's process exits or hangs: the page is reloaded. A second failure within
// a minute is told in a box first; the page is reloaded once the box is closed.
TEST_F(RovekPenceresi, SayfaSureciDurursaYenilenirIkincisindeKutu)
{
    ASSERT_TRUE(tanzo.komut(surecHatasi(SayfaSureciBitti)));
    ASSERT_TRUE(kacinciOlay(ortam, "yenile", 1));
    EXPECT_FALSE(tanzo.kutu(500));

    ASSERT_TRUE(tanzo.komut(surecHatasi(SayfaSureciYanitsiz)));
    const HWND kutu = tanzo.kutu();
    ASSERT_TRUE(kutu);
    EXPECT_EQ(pencereMetni(kutu), "ROVEK");
    EXPECT_EQ(pencereMetni(GetDlgItem(kutu, 0xFFFF)),
              "Sayfanın çalıştığı süreç bir dakika içinde ikinci kez durdu. Tamam'a bastığınızda sayfa yeniden "
              "açılacak.");
    EXPECT_FALSE(kacinciOlay(ortam, "yenile", 2, 300)) << "reloaded while the box was open";
    PostMessageW(kutu, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(kacinciOlay(ortam, "yenile", 2));

    PostMessageW(tanzo.pencere(), WM_CLOSE, 0, 0);
    EXPECT_EQ(tanzo.bitis(), 0u);
    temizBitti(ortam);
}

// --- a web application without network -------------------------------------------

// The address of the application fails to load: the window shows the program's own
// page with the cause in Turkish. The page's own retries ("Tekrar dene", or the
// network coming back) fail the same way until the network is there; then the
// application opens. Failures that are not the network's keep the runtime's page.
TEST(AgYok, KendiSayfasiNedeniyleAgGelinceUygulama)
{
    SahteOrtam ortam;
    ortam.calismaZamaniKur(SahteYer::KullaniciKaydi);
    OrtamDegeri agYok("TANZO_SAHTE_AG_HATASI", std::to_string(COREWEBVIEW2_WEB_ERROR_STATUS_DISCONNECTED));
    const std::string adres = "https://rovek." + std::string(ayar::evAlani) + "/";
    Calisan tanzo(program(), kRovek);
    ASSERT_TRUE(tanzo.sayfa()) << "no web view was made";

    const auto basarisiz = ortam.olay("gezintiBasarisiz");
    ASSERT_TRUE(basarisiz);
    EXPECT_EQ((*basarisiz)["adres"], adres);
    const auto sayfa = ortam.olay("html");
    ASSERT_TRUE(sayfa) << "no page of the program's own";
    const std::string metin = (*sayfa)["metin"];
    EXPECT_EQ(metin, cevrimdisiSayfasi("ROVEK", adres, YuklemeHatasi::BaglantiYok)) << "the page of the Linux program";
    EXPECT_NE(metin.find("<h1 id=\"neden\">İnternet bağlantısı yok</h1>"), std::string::npos);
    EXPECT_NE(metin.find(">Tekrar dene</button>"), std::string::npos);

    // Whatever a failure made the program do is done before it answers a call the page makes
    // after the failure (the answer is dropped while the page of its own is on its way).
    int sira = 0;
    auto isiBitti = [&] {
        ++sira;
        if (!tanzo.komut(cagri(sira, "rovekSurum"))) return false;
        const std::string onek = std::to_string(sira) + " ";
        return ortam
            .bekle([&](const nlohmann::json& k) {
                const std::string olay = k.value("olay", "");
                return (olay == "postaMetin" || olay == "postaAtildi") && k.value("metin", "").starts_with(onek);
            })
            .has_value();
    };
    const struct {
        COREWEBVIEW2_WEB_ERROR_STATUS durum;
        std::optional<YuklemeHatasi> neden;
    } tablo[] = {
        {COREWEBVIEW2_WEB_ERROR_STATUS_DISCONNECTED, YuklemeHatasi::BaglantiYok},
        {COREWEBVIEW2_WEB_ERROR_STATUS_SERVER_UNREACHABLE, YuklemeHatasi::BaglantiYok},
        {COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED, YuklemeHatasi::AdBulunamadi},
        {COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT, YuklemeHatasi::Reddedildi},
        {COREWEBVIEW2_WEB_ERROR_STATUS_TIMEOUT, YuklemeHatasi::ZamanAsimi},
        {COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_ABORTED, YuklemeHatasi::Kesildi},
        {COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_RESET, YuklemeHatasi::Kesildi},
        {COREWEBVIEW2_WEB_ERROR_STATUS_CERTIFICATE_EXPIRED, std::nullopt},
        {COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED, std::nullopt},
        {COREWEBVIEW2_WEB_ERROR_STATUS_ERROR_HTTP_INVALID_SERVER_RESPONSE, std::nullopt},
        {COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN, std::nullopt},
    };
    int basarisizlar = 1, sayfalar = 1;
    for (const auto& satir : tablo) {
        SCOPED_TRACE(static_cast<int>(satir.durum));
        ASSERT_TRUE(tanzo.komut({{"komut", "ag"}, {"hata", satir.durum}}));
        ASSERT_TRUE(tanzo.komut({{"komut", "git"}, {"adres", adres}}));
        ASSERT_TRUE(kacinciOlay(ortam, "gezintiBasarisiz", ++basarisizlar));
        ASSERT_TRUE(isiBitti());
        const auto yeni = kacinciOlay(ortam, "html", sayfalar + 1, 0);
        if (satir.neden) {
            ASSERT_TRUE(yeni) << "no page of the program's own";
            ++sayfalar;
            EXPECT_EQ((*yeni)["metin"], cevrimdisiSayfasi("ROVEK", adres, *satir.neden));
        } else {
            EXPECT_FALSE(yeni) << "the runtime's own page was replaced";
        }
    }

    ASSERT_TRUE(tanzo.komut({{"komut", "ag"}}));
    ASSERT_TRUE(tanzo.komut({{"komut", "git"}, {"adres", adres}}));
    EXPECT_TRUE(ortam.bekle([&](const nlohmann::json& k) { return k["olay"] == "belge" && k["adres"] == adres; }))
        << "the application did not open once the network was back";
    ASSERT_TRUE(isiBitti());
    EXPECT_FALSE(kacinciOlay(ortam, "html", sayfalar + 1, 0));

    PostMessageW(tanzo.pencere(), WM_CLOSE, 0, 0);
    EXPECT_EQ(tanzo.bitis(), 0u);
    temizBitti(ortam);
}

}  // namespace
}  // namespace tanzo::test
