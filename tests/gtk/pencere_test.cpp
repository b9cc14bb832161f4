// Real windows with WebKitGTK on a virtual display: the binding protocol end
// to end, dispatch from other threads, titles, full screen and placement.
#include "cekirdek/klasor.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "window/kurallar.h"
#include "window/pencere.h"
#include "window/tam_ekran.h"
#include "window/yerlesim.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tanzo {
namespace {

namespace fs = std::filesystem;

// Each test gets a data root of its own through LOCALAPPDATA and starts with the full screen flag
// down. The folder is named after the process id, so tests of one process use the same path one
// after another, and TearDown empties it in between.
class GercekPencere : public testing::Test {
protected:
    static void SetUpTestSuite() { platform::surecHazirla(); }

    void SetUp() override
    {
        kok_ = fs::temp_directory_path() / ("tanzo-pencere-" + std::to_string(::getpid()));
        fs::create_directories(kok_);
        platform::ortamAyarla("LOCALAPPDATA", kok_.string());
        // The flag is reached without a window and so outlives one: a test that ended in full
        // screen would otherwise hand its state to the next.
        tamEkranBayragi() = false;
    }
    // The windows are locals of the test bodies, so they are destroyed before this removes the
    // profile folder they used.
    void TearDown() override { fs::remove_all(kok_); }

    // A window with the standard bindings; the page reports its findings through `bitti`.
    std::unique_ptr<WebView> pencereAc(const std::string& sayfa, std::string& sonuc,
                                       decltype(PencereSecenekleri::yeniPencere) yeniPencere = nullptr,
                                       const std::function<void(WebView&)>& baglantilar = nullptr)
    {
        // The order matters: size limits, bindings and `baglantilar` come first and SetHtml last,
        // because a page's scripts may call a binding as soon as they run. `sonuc` is held by
        // reference, so the caller's string must stay alive as long as the window.
        PencereSecenekleri s;
        s.yeniPencere = std::move(yeniPencere);
        s.baslik = "ROVEK";
        s.genislik = 1000;
        s.yukseklik = 700;
        s.profilKlasoru = (kok_ / "wv2").string();
        auto g = platform::NewWithOptions(s);
        // googletest's fatal assertions need a function returning void, so a failed creation goes
        // back as null and the callers check it with ASSERT_TRUE.
        if (!g) return nullptr;
        WebView* ham = g.get();
        g->SetSize(900, 600, Ipucu::EnAz);
        g->Bind("bitti", [ham, &sonuc](std::string metin) {
            sonuc = metin;
            ham->Terminate();
        });
        pencereKur(*g, {.anahtar = "deneme", .baslik = "ROVEK"});
        if (baglantilar) baglantilar(*g);
        g->SetHtml(sayfa);
        return g;
    }

    // Runs the loop with a guard, so a page that never reports fails instead of hanging.
    static void calistir(WebView& g)
    {
        // GLib takes a plain function pointer, hence the lambda without captures and the window
        // passed as its data. When the guard fires, `sonuc` is still empty, which is what the
        // tests check after the loop.
        const guint bekci = g_timeout_add_seconds(30, +[](gpointer p) {
            static_cast<WebView*>(p)->Terminate();
            return G_SOURCE_REMOVE;
        }, &g);
        g.Run();
        // After a report in time the guard is still pending. Left there, it would fire in a later
        // test's loop with a pointer to a window that is gone.
        g_source_remove(bekci);
    }

    fs::path kok_;
};

TEST_F(GercekPencere, BaglantiProtokoluUctanUca)
{
    std::string sonuc;
    // `yakala` turns both outcomes of a call into a value, `tamam` or `hata`, so a rejection is
    // noted and the script goes on. Each step is awaited, so a call that is never answered stops
    // the script before `bitti`, and the guard ends the run without a report.
    auto g = pencereAc(R"(<!DOCTYPE html><html><head><title>Faturalar</title><script>
      var ilk = { bitti: typeof window.bitti, disAc: typeof window.tnDisAc, rpc: typeof window._rpc,
                  entegrasyon: window.TANZO_MASAUSTU === true };
      var sonuc = { ilk: ilk };
      var yakala = function(p) { return p.then(function(v) { return { tamam: v }; }, function(e) { return { hata: String(e) }; }); };
      (async function() {
        var a = rovekSurum(), b = rovekTamEkranMi();
        sonuc.idler = Object.keys(window._rpc).filter(function(k) { return k !== "nextSeq"; }).map(Number);
        sonuc.surum = await a; sonuc.tamEkranMi = await b;
        sonuc.eksik = await yakala(rovekTema(true));
        sonuc.fazla = await yakala(tnDisAc("https://x.example/", 2));
        sonuc.tur = await yakala(tnBaslik(42));
        sonuc.bilinmeyen = await new Promise(function(ok) {
          var seq = window._rpc.nextSeq++;
          window._rpc[seq] = { resolve: ok, reject: ok };
          window.external.invoke(JSON.stringify({ id: seq, method: "yokBoyle", params: [] }));
        });
        window.external.invoke("bozuk {");
        sonuc.tema = await yakala(rovekTema(false, "koyu"));
        sonuc.tam1 = await tnTamEkran();
        sonuc.tamMi1 = await rovekTamEkranMi();
        sonuc.tam2 = await rovekTamEkran();
        sonuc.tamMi2 = await rovekTamEkranMi();
        await tnBaslik("  Cari hesap  ");
        bitti(JSON.stringify(sonuc));
      })();
    </script></head><body></body></html>)",
                                         sonuc);
    ASSERT_TRUE(g);
    // "bozuk {" carries no id that an answer could go to, so its only trace is the line on stderr.
    // The capture ends before the first fatal assertion: an early return would leave it open, and
    // googletest aborts on a second one.
    testing::internal::CaptureStderr();
    calistir(*g);
    const std::string tani = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(sonuc.empty()) << "the page never reported";
    // Parsing an empty text would throw, so this comes only after the check that the page
    // reported.
    const auto j = nlohmann::json::parse(sonuc);

    EXPECT_EQ(j["ilk"]["bitti"], "function") << "binding stubs exist before the page's own scripts";
    EXPECT_EQ(j["ilk"]["disAc"], "function");
    EXPECT_EQ(j["ilk"]["rpc"], "object");
    EXPECT_TRUE(j["ilk"]["entegrasyon"]);
    // The page starts two calls before awaiting either, so both entries still wait in
    // `window._rpc`. With `nextSeq` filtered out, the keys left are 1 and 2: ids count from 1 in a
    // new document.
    EXPECT_EQ(j["idler"], nlohmann::json::array({1, 2}));
    EXPECT_EQ(j["surum"], "TANZO Masaüstü 1.1.0");
    EXPECT_EQ(j["tamEkranMi"], false);
    // One argument too few and one too many get the same answer. The correct call of rovekTema
    // further down passes two arguments, this one only `true`.
    EXPECT_EQ(j["eksik"]["hata"], "function arguments mismatch");
    EXPECT_EQ(j["fazla"]["hata"], "function arguments mismatch");
    // Here the count is right and the type is wrong. The text comes from the JSON library's own
    // exception, with more around it, so only the stable part is searched for.
    EXPECT_NE(j["tur"]["hata"].get<std::string>().find("type must be string"), std::string::npos);
    // The entry made by hand uses one function for resolve and reject, so this shows that an
    // unknown method is answered with null, not by which of the two ways.
    EXPECT_EQ(j["bilinmeyen"], nullptr);
    EXPECT_EQ(j["tema"]["tamam"], nullptr);
    // tnTamEkran and rovekTamEkran toggle the same state and return the new one: from off, the
    // first call gives true and the second false, and rovekTamEkranMi agrees after each.
    EXPECT_EQ(j["tam1"], true);
    EXPECT_EQ(j["tamMi1"], true);
    EXPECT_EQ(j["tam2"], false);
    EXPECT_EQ(j["tamMi2"], false);
    EXPECT_NE(tani.find("invalid RPC message: "), std::string::npos);

    // The title changes queued by tnBaslik ran before the page's last call ended.
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(g->Window())), "Cari hesap — ROVEK");
}

// A long text crosses in parts, whole and in the order of the calls; parts that
// are missing or out of order, a message over the limit and a cut call are
// answered with why, and the binding never runs for them.
TEST_F(GercekPencere, UzunMetinParcalarlaGiderBozukMesajlarReddedilir)
{
    std::string sonuc;
    // Both bindings note the number their call carried. One list thus shows the order of the calls
    // that ran and the absence of the refused ones, 4 to 7.
    std::vector<std::string> sira;
    // The five-character pattern repeated PARCA / 4 times is longer than PARCA - 1 and is cut to
    // exactly that, so the emoji's first half is the last unit of the first part. With PARCA 8: 10
    // units cut to 7, the emoji at 7 and 8, the next part starting at 8. `elle` registers an id
    // and sends raw messages under it, past the normal call path.
    auto g = pencereAc(R"(<!DOCTYPE html><title>x</title><script>
      var yakala = function(p) { return p.then(function(v) { return { tamam: v }; }, function(e) { return { hata: String(e) }; }); };
      var elle = function(metinler) {
        return new Promise(function(ok) {
          var seq = window._rpc.nextSeq++;
          window._rpc[seq] = { resolve: function(v) { ok({ tamam: v }); }, reject: function(e) { ok({ hata: String(e) }); } };
          metinler(seq).forEach(function(m) { window.external.invoke(m); });
        });
      };
      (async function() {
        var PARCA = )" + std::to_string(kParcaUzunlugu) + R"(, sonuc = {};
        // A character pair across the first part's end, quotes, escapes and line breaks.
        var metin = "ş\"\\\n\u2028".repeat(PARCA / 4).slice(0, PARCA - 1) + "😀" + "İı\"".repeat(PARCA);
        sonuc.pariSinirda = metin.charCodeAt(PARCA - 1) >= 0xD800 && metin.charCodeAt(PARCA - 1) <= 0xDBFF;
        var uzun = yankila(1, metin), kisa = yankila(2, "kısa"), pencerede = sirada(3);
        sonuc.ayni = (await uzun) === metin;
        sonuc.kisa = await kisa;
        await pencerede;
        // A text given as its pieces arrives as their concatenation.
        var uzunParca = "ç".repeat(PARCA + 3);
        sonuc.parcalardan = (await yankila(8, window.external.metinParcalari(["ab", "", uzunParca, "d"]))) === "ab" + uzunParca + "d";
        sonuc.parcasiz = await yankila(9, window.external.metinParcalari([]));
        sonuc.eksik = await elle(function(seq) {
          return ["p " + seq + " 1 0\nab", JSON.stringify({ id: seq, method: "yankila", params: [4, null], parcali: [[1, 2]] })];
        });
        sonuc.sirasiz = await elle(function(seq) {
          return ["p " + seq + " 1 1\nb", "p " + seq + " 1 0\na",
                  JSON.stringify({ id: seq, method: "yankila", params: [5, null], parcali: [[1, 2]] })];
        });
        sonuc.cokUzun = await elle(function(seq) {
          return [JSON.stringify({ id: seq, method: "yankila", params: [6, "x".repeat(17 << 20)] })];
        });
        sonuc.kesik = await elle(function(seq) { return ['{"id":' + seq + ',"method":"yankila","params":[7,"ya']; });
        bitti(JSON.stringify(sonuc));
      })();
    </script>)",
                       sonuc, nullptr, [&sira](WebView& g) {
                           g.arkaPlandaBagla("yankila", [&sira](int n, std::string metin) {
                               sira.push_back(std::to_string(n));
                               return metin;
                           });
                           g.arkaPlandaBagla("sirada", [&sira](int n) { sira.push_back(std::to_string(n)); });
                       });
    ASSERT_TRUE(g);
    testing::internal::CaptureStderr();
    calistir(*g);
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(sonuc.empty()) << "the page never reported";
    const auto j = nlohmann::json::parse(sonuc);
    EXPECT_TRUE(j["pariSinirda"]) << "the case must put a character pair across the parts";
    EXPECT_TRUE(j["ayni"]) << "the long text did not arrive as it was";
    EXPECT_EQ(j["kisa"], "kısa");
    EXPECT_TRUE(j["parcalardan"]);
    EXPECT_EQ(j["parcasiz"], "");
    EXPECT_EQ(sira, (std::vector<std::string>{"1", "2", "3", "8", "9"})) << "calls ran out of their order";
    const std::string eksik = "invalid RPC message: the parts of argument 1 are missing or out of order";
    // The message announces argument 1 in two parts. `eksik` sends only part 0, and `sirasiz`
    // sends part 1 before part 0.
    EXPECT_EQ(j["eksik"]["hata"], eksik);
    EXPECT_EQ(j["sirasiz"]["hata"], eksik);
    // The argument alone has 17 << 20 = 17,825,792 characters, above the 16,777,216 bytes of 16
    // MiB, and it is sent whole instead of in parts.
    EXPECT_EQ(j["cokUzun"]["hata"], "invalid RPC message: longer than 16 MiB (long texts go in parts)");
    // The JSON breaks off inside a string, yet its id stands at the front and the page gets its
    // answer, unlike "bozuk {" in the test above, which has none.
    EXPECT_EQ(j["kesik"]["hata"], "invalid RPC message: not valid JSON");
}

// An answer that arrives after its document has gone settles nothing in the
// next document, not even a pending call there with the same id.
TEST_F(GercekPencere, GezintidenSonraGelenYanitDusurulur)
{
    PencereSecenekleri s;
    s.profilKlasoru = (kok_ / "wv2").string();
    auto g = platform::NewWithOptions(s);
    ASSERT_TRUE(g);
    WebView* ham = g.get();
    std::string sonuc;
    bool ikinciCagirdi = false;
    const std::string ikinci = R"(<!DOCTYPE html><script>
      bekle().then(function(v) { setTimeout(function() { bitti(String(v)); }, 300); });
    </script>)";
    g->Bind("gec", [ham, ikinci, &ikinciCagirdi] {
        // Queued before this call's answer: the next document is loaded and
        // has made its own first call before that answer leaves.
        ham->Dispatch([ham, ikinci, &ikinciCagirdi] {
            ham->SetHtml(ikinci);
            // Iterating the context by hand keeps the load and the page's messages moving while
            // this function has not returned. A plain sleep would block the very events it waits
            // for.
            const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!ikinciCagirdi && std::chrono::steady_clock::now() < son) g_main_context_iteration(nullptr, TRUE);
        });
        return std::string("ilk belgenin yanıtı");
    });
    g->Bind("bekle", [&ikinciCagirdi] {
        ikinciCagirdi = true;
        return std::string("ikinci belgenin yanıtı");
    });
    g->Bind("bitti", [ham, &sonuc](std::string metin) {
        sonuc = metin;
        ham->Terminate();
    });
    g->SetHtml("<!DOCTYPE html><script>gec();</script>");
    calistir(*g);
    EXPECT_TRUE(ikinciCagirdi);
    // `gec` and `bekle` are each the first call of their document and so share an id. A late
    // answer that settled the wrong call would put the first document's text here.
    EXPECT_EQ(sonuc, "ikinci belgenin yanıtı");
}

TEST_F(GercekPencere, BaskaIsparcigindanSiraylaVeBirerKez)
{
    std::string sonuc;
    auto g = pencereAc("<!DOCTYPE html><title>x</title>", sonuc);
    ASSERT_TRUE(g);
    std::vector<int> sira;
    // The thread may post before the loop runs, and those functions must not be lost. It only
    // posts; the appends belong to the dispatched functions, so `sira` has no lock.
    std::thread gonderen([&] {
        for (int i = 0; i < 200; ++i) {
            g->Dispatch([&sira, i, &g] {
                sira.push_back(i);
                // A dispatched function may dispatch in turn.
                if (i == 199) g->Dispatch([&g] { g->Terminate(); });
            });
        }
    });
    calistir(*g);
    // Joined before the assertion below, which returns on failure: destroying a thread that is
    // still joinable ends the process.
    gonderen.join();
    // The size is checked first because the loop indexes 200 entries. Together they rule out a
    // lost, doubled or swapped function.
    ASSERT_EQ(sira.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(sira[static_cast<std::size_t>(i)], i);
}

// A page's request for a new window follows the rule of a link click; a
// preview opens in a program window of its own that cannot reach the program.
TEST_F(GercekPencere, YeniPencereIstegiTiklamaKuralinaUyar)
{
    std::vector<std::string> istekler;
    // Records each address, then leaves the decision to yeniPencereKarari. It is declared before
    // the window, as is `istekler`, so both outlive the window that calls it.
    auto kural = [&](const std::string& adres, const std::string& belge) {
        istekler.push_back(adres);
        return yeniPencereKarari(adres, belge, "tanzo.com.tr");
    };
    std::string sonuc;
    auto g = pencereAc(R"(<!DOCTYPE html><html><head><title>Faturalar</title></head><body>
      <form id="disari" target="_blank" action="https://kotu.example/form"></form>
      <script>
      // Run by the host, as a user's click would: pages may open windows only then.
      function dene() {
        var s = {};
        var w = window.open("about:blank");
        s.onizleme = w !== null;
        if (w) {
          w.document.write("<p id=o>Önizleme</p>");
          s.yazildi = w.document.getElementById("o") !== null;
          w.location.href = "https://kotu.example/onizlemeden";
        }
        document.getElementById("disari").submit();
        setTimeout(function() {
          s.adres = location.href;
          s.onizlemeAdresi = w ? w.location.href : null;
          bitti(JSON.stringify(s));
        }, 300);
      }
      window.addEventListener("load", function() { hazir(); });
      </script></body></html>)",
                       sonuc, kural);
    ASSERT_TRUE(g);
    WebView* ham = g.get();
    // Waiting for the page's load event means that the form and `dene` exist before the script is
    // evaluated.
    g->Bind("hazir", [ham] { ham->Eval("dene()"); });
    // Program windows: a top-level window holding a web view (WebKit has windows of its own too).
    const auto acikPencereler = [] {
        GList* liste = gtk_window_list_toplevels();
        std::vector<GtkWindow*> pencereler;
        for (GList* o = liste; o; o = o->next)
            if (GtkWidget* icerik = gtk_bin_get_child(GTK_BIN(o->data)); icerik && WEBKIT_IS_WEB_VIEW(icerik))
                pencereler.push_back(GTK_WINDOW(o->data));
        // The caller owns the list's cells, not the windows in it.
        g_list_free(liste);
        return pencereler;
    };
    // Taken before the loop, with the main window already in it; the windows opened by the page
    // are found later as the difference from this list.
    const auto onceki = acikPencereler();
    calistir(*g);
    ASSERT_FALSE(sonuc.empty()) << "the page never reported";
    const auto j = nlohmann::json::parse(sonuc);
    EXPECT_EQ(j["onizleme"], true);
    EXPECT_EQ(j["yazildi"], true);
    EXPECT_EQ(j["adres"], "about:blank") << "the page itself stays";
    EXPECT_EQ(j["onizlemeAdresi"], "about:blank") << "the preview shows only what the page made";
    // Asked: the preview's opening, the preview's own navigations, and the form's new window.
    ASSERT_FALSE(istekler.empty());
    EXPECT_EQ(istekler.front(), "about:blank");
    EXPECT_NE(std::find(istekler.begin(), istekler.end(), "https://kotu.example/onizlemeden"), istekler.end());
    // A form without fields sent with GET adds an empty query, hence the question mark. It is the
    // last request because the page submits the form after its work with the preview.
    EXPECT_EQ(istekler.back(), "https://kotu.example/form?");

    std::vector<GtkWindow*> yeniler;
    for (GtkWindow* w : acikPencereler())
        if (std::find(onceki.begin(), onceki.end(), w) == onceki.end()) yeniler.push_back(w);
    ASSERT_EQ(yeniler.size(), 1u) << "one window for the preview, none for the other site";
    EXPECT_STREQ(gtk_window_get_title(yeniler[0]), "ROVEK");
    // A preview still open goes with its program window.
    g.reset();
    // `onceki` counts the main window. If it was the only one, 1 - 1 = 0 windows must remain; a
    // preview left behind would make it 1.
    EXPECT_EQ(acikPencereler().size(), onceki.size() - 1);
}

TEST_F(GercekPencere, EnKucukBoyutTutulur)
{
    std::string sonuc;
    auto g = pencereAc("<!DOCTYPE html><title>x</title>", sonuc);
    ASSERT_TRUE(g);
    GtkWindow* w = GTK_WINDOW(g->Window());
    g->Dispatch([&] { gtk_window_resize(w, 300, 200); });
    // No page reports here, so a timer ends the loop, leaving the window manager 1.5 seconds to
    // act on the resize.
    g_timeout_add(1500, +[](gpointer p) {
        static_cast<WebView*>(p)->Terminate();
        return G_SOURCE_REMOVE;
    }, g.get());
    calistir(*g);
    int gen = 0, yuk = 0;
    gtk_window_get_size(w, &gen, &yuk);
    // pencereAc set 900 by 600 as the least size, so the request for 300 by 200 must stop there.
    // The check is "at least" because the limit is only a floor.
    EXPECT_GE(gen, 900);
    EXPECT_GE(yuk, 600);
    EXPECT_TRUE(gtk_window_get_resizable(w)) << "the window stays resizable";
}

std::string dosyaIcerigi(const std::string& yol)
{
    // A file that cannot be opened gives an empty text, not an exception.
    std::ifstream giris(yol);
    std::stringstream metin;
    metin << giris.rdbuf();
    return metin.str();
}

TEST_F(GercekPencere, YerlesimSonrakiPencereyeGecer)
{
    const std::string dosya = yerlesimDosyasi("deneme");
    // First window: moved and sized, left open past the watcher's first tick.
    pencere({.anahtar = "deneme", .baslik = "Deneme", .genislik = 1000, .yukseklik = 700,
             .ekBaglantilar = [](WebView& g, Tutamac t) {
                 g.SetHtml("<!DOCTYPE html><title>Bir</title>");
                 g.Dispatch([t] {
                     gtk_window_move(GTK_WINDOW(t), 120, 80);
                     gtk_window_resize(GTK_WINDOW(t), 1100, 720);
                 });
                 // pencere() holds this thread until its loop ends, so the end has to come from
                 // another one. The reference to `g` holds because nothing else here closes the
                 // window before Terminate.
                 std::thread([&g] {
                     std::this_thread::sleep_for(std::chrono::milliseconds(4500));
                     g.Terminate();
                 }).detach();
             }});
    const auto kayit = kayitOku(dosyaIcerigi(dosya));
    ASSERT_TRUE(kayit) << "placement file: " << dosyaIcerigi(dosya);
    EXPECT_EQ((*kayit)[0], 1);
    // Elements 1 to 4 are the left, top, right and bottom edges, so the width is right less left.
    // The position is not compared with 120,80 here.
    EXPECT_EQ((*kayit)[3] - (*kayit)[1], 1100);
    EXPECT_EQ((*kayit)[4] - (*kayit)[2], 720);

    // Second window of the key opens where the first was left. It is read once
    // shown: until the window manager has placed it, X reports it at 0,0.
    yerlesim acilan;
    bool okundu = false;
    pencere({.anahtar = "deneme", .baslik = "Deneme", .genislik = 1000, .yukseklik = 700,
             .ekBaglantilar = [&](WebView& g, Tutamac t) {
                 g.SetHtml("<!DOCTYPE html><title>İki</title>");
                 std::thread([&, t] {
                     std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                     // The thread only waits; the window is read inside the loop, since GTK must
                     // not be used from other threads.
                     g.Dispatch([&, t] {
                         okundu = platform::yerlesimAl(t, acilan);
                         g.Terminate();
                     });
                 }).detach();
             }});
    ASSERT_TRUE(okundu);
    // Compared with the record and not with the numbers asked for. The second window again asks
    // for 1000 by 700, so edges 1100 by 720 apart can only come from the record.
    EXPECT_EQ(acilan.L, (*kayit)[1]);
    EXPECT_EQ(acilan.T, (*kayit)[2]);
    EXPECT_EQ(acilan.R, (*kayit)[3]);
    EXPECT_EQ(acilan.B, (*kayit)[4]);
}

TEST_F(GercekPencere, BozukYerlesimDosyasiVarsayilanaAcar)
{
    fs::create_directories(veriKlasoru());
    // In turn: a record 499 wide, an object where a list belongs, a fraction among the numbers,
    // and a 1000 by 1000 rectangle far off any screen.
    for (const char* bozuk : {"[1,0,0,499,600]", "{}", "[1,0,0,800.5,600]", "[1,-90000,-90000,-89000,-89000]"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // yerlesimYukle reads it.
        std::ofstream(yerlesimDosyasi("deneme")) << bozuk;
        PencereSecenekleri s;
        s.genislik = 1000;
        s.yukseklik = 700;
        s.profilKlasoru = (kok_ / "wv2").string();
        s.yerlesimGeriYukle = yerlesimYukle("deneme");
        // Starts as true so that a restore function that is never called fails the test as well.
        // The wrapper below notes the result and passes it on unchanged.
        bool geriYuklendi = true;
        s.yerlesimGeriYukle = [f = s.yerlesimGeriYukle, &geriYuklendi](Tutamac t) { return geriYuklendi = f(t); };
        auto g = platform::NewWithOptions(s);
        ASSERT_TRUE(g);
        EXPECT_FALSE(geriYuklendi) << bozuk;
    }
}

}  // namespace
}  // namespace tanzo
