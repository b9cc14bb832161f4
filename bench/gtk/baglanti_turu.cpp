// Binding round trip: 1,000 sequential calls of a small binding from the page,
// against a baseline in the same run where the page posts a plain message and
// the host answers with a script (no protocol). Times are taken on the host,
// between consecutive arrivals, since WebKitGTK coarsens the page clock.
// Then a large answer: BEMRA's 50,000 products (13 MB) from the binding call
// to the resolved value in the page, against JSON.parse of the answer's JSON
// text in the same page (both well above the clock's millisecond).
// Then a large call: the same text sent to a binding that runs off the
// window's thread, once as the pages send it (in parts) and once as one call
// message: from the call to its answer, the longest task on the page's thread
// and the longest the window's thread was held (gaps in a 1 ms timer of each),
// against JSON.stringify of the text in the page. Targets: no page task and no
// hold of the window over 50 ms.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_baglanti_turu
#include "bench/gtk/cocuk_olcumu.h"
#include "bench/gtk/urun_listesi.h"
#include "platform/platform.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Saat = std::chrono::steady_clock;
// Both sides record this many arrivals, which leaves 999 intervals to summarise.
constexpr int kCagri = 1000;

struct Ozet {
    double medyan;
    double yuzde99;
};

// Turns arrival times into the gaps between neighbours, in milliseconds, and picks from the sorted
// gaps by index. 1,000 arrivals give 999 gaps, so the median is element 499 and the 99th
// percentile element 999 * 99 / 100 = 989. At least two arrivals are needed, since the indexing
// assumes a gap exists.
Ozet ozetle(const std::vector<Saat::time_point>& varislar)
{
    std::vector<double> araliklar;
    for (std::size_t i = 1; i < varislar.size(); ++i)
        araliklar.push_back(std::chrono::duration<double, std::milli>(varislar[i] - varislar[i - 1]).count());
    std::sort(araliklar.begin(), araliklar.end());
    return {araliklar[araliklar.size() / 2], araliklar[araliklar.size() * 99 / 100]};
}

// The window every measure of this program runs in.
auto olcumPenceresi()
{
    tanzo::PencereSecenekleri s;
    s.genislik = 800;
    s.yukseklik = 600;
    s.profilKlasoru = g_build_filename(g_get_tmp_dir(), "tanzo-olcum-wv2", nullptr);
    return tanzo::platform::NewWithOptions(s);
}

Ozet protokolle()
{
    auto g = olcumPenceresi();
    std::vector<Saat::time_point> varislar;
    tanzo::WebView* ham = g.get();
    g->Bind("kucuk", [&](int n) {
        varislar.push_back(Saat::now());
        return n + 1;
    });
    g->Bind("bitti", [ham] { ham->Terminate(); });
    g->SetHtml("<!DOCTYPE html><script>(async function() { for (var i = 0; i < " + std::to_string(kCagri) +
               "; i++) await kucuk(i); bitti(); })();</script>");
    g->Run();
    return ozetle(varislar);
}

struct BuyukYanit {
    double yanit;
    double ayristirma;
};

BuyukYanit buyukYanitla(const std::string& liste)
{
    auto g = olcumPenceresi();
    tanzo::WebView* ham = g.get();
    std::vector<double> yanitlar, ayristirmalar;
    // A fresh text per call, as the data store reads one.
    g->Bind("liste", [&liste] { return std::string(liste); });
    g->Bind("olcumBitti", [&, ham](std::vector<double> y, std::vector<double> a) {
        yanitlar = std::move(y);
        ayristirmalar = std::move(a);
        ham->Terminate();
    });
    g->SetHtml(R"(<!DOCTYPE html><script>(async function() {
      var y = [], a = [];
      for (var i = 0; i < 7; i++) {
        var bas = performance.now();
        var metin = await liste();
        y.push(performance.now() - bas);
        var json = JSON.stringify(metin);
        bas = performance.now();
        JSON.parse(json);
        a.push(performance.now() - bas);
      }
      olcumBitti(y, a);
    })();</script>)");
    g->Run();
    return {tanzo::olcum::medyan(yanitlar), tanzo::olcum::medyan(ayristirmalar)};
}

struct BuyukCagri {
    double sure, gorev, pencere, dizgi;
};

// The window's thread: the longest gap of a 1 ms timer from now until the window closes.
struct PencereGozcusu {
    Saat::time_point son = Saat::now();
    double enUzun = 0;
    bool olcsun = false;
};

BuyukCagri buyukCagir(const std::string& liste, bool tekMesaj)
{
    auto g = olcumPenceresi();
    tanzo::WebView* ham = g.get();
    std::vector<double> sureler, gorevler, dizgiler;
    PencereGozcusu gozcu;
    std::vector<double> pencereler;
    g->Bind("liste", [&liste] { return std::string(liste); });
    g->Bind("gozle", [&gozcu](bool olcsun) {
        if (!olcsun) return gozcu.enUzun;
        gozcu = {Saat::now(), 0, true};
        return 0.0;
    });
    g->arkaPlandaBagla("al", [](std::string metin) { return metin.size(); });
    g->Bind("olcumBitti", [&, ham](std::vector<double> su, std::vector<double> go, std::vector<double> pe,
                                    std::vector<double> di) {
        sureler = std::move(su);
        gorevler = std::move(go);
        pencereler = std::move(pe);
        dizgiler = std::move(di);
        ham->Terminate();
    });
    const guint zamanlayici = g_timeout_add(1, +[](gpointer p) -> gboolean {
        auto* gz = static_cast<PencereGozcusu*>(p);
        const auto simdi = Saat::now();
        if (gz->olcsun) gz->enUzun = std::max(gz->enUzun, std::chrono::duration<double, std::milli>(simdi - gz->son).count());
        gz->son = simdi;
        return G_SOURCE_CONTINUE;
    }, &gozcu);
    g->SetHtml(std::string(R"(<!DOCTYPE html><script>(async function() {
      var tekMesaj = )") + (tekMesaj ? "true" : "false") + R"(;
      var metin = await liste();
      var su = [], go = [], pe = [], di = [];
      // As one call message: what the pages sent before the parts.
      var tek = function(m) {
        return new Promise(function(ok) {
          var seq = window._rpc.nextSeq++;
          window._rpc[seq] = { resolve: ok, reject: ok };
          window.external.invoke(JSON.stringify({ id: seq, method: "al", params: [m] }));
        });
      };
      for (var i = 0; i < 5; i++) {
        await new Promise(function(r) { setTimeout(r, 200); });
        await gozle(true);
        var g = { enUzun: 0, bitti: false }, son = performance.now();
        (function tik() { var t = performance.now(); g.enUzun = Math.max(g.enUzun, t - son); son = t; if (!g.bitti) setTimeout(tik, 0); })();
        var bas = performance.now();
        var boy = await (tekMesaj ? tek(metin) : al(metin));
        su.push(performance.now() - bas);
        g.bitti = true;
        go.push(g.enUzun);
        pe.push(await gozle(false));
        if (typeof boy !== "number") throw new Error("the call failed: " + boy);
        bas = performance.now();
        JSON.stringify(metin);
        di.push(performance.now() - bas);
      }
      olcumBitti(su, go, pe, di);
    })().catch(function(e) { olcumBitti([-1], [-1], [-1], [-1]); });</script>)");
    g->Run();
    g_source_remove(zamanlayici);
    using tanzo::olcum::medyan;
    return {medyan(sureler), *std::max_element(gorevler.begin(), gorevler.end()),
            *std::max_element(pencereler.begin(), pencereler.end()), medyan(dizgiler)};
}

// State shared by the message handler and the idle callback, which get it as a plain pointer. It
// lives on the stack of tabanla, so the loop must have ended before that function returns.
struct Taban {
    GMainLoop* dongu;
    WebKitWebView* gorunum;
    std::vector<Saat::time_point> varislar;
};

Ozet tabanla()
{
    // The view is still null here because it needs the content manager, whose signal needs the
    // address of t. It is filled in before the page loads.
    Taban t{g_main_loop_new(nullptr, FALSE), nullptr, {}};
    WebKitUserContentManager* icerik = webkit_user_content_manager_new();
    // The part after "::" must match the name registered below and the one the page uses under
    // messageHandlers.
    g_signal_connect(icerik, "script-message-received::taban",
                     G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult*, gpointer p) {
                         auto* t = static_cast<Taban*>(p);
                         t->varislar.push_back(Saat::now());
                         // The last arrival is not answered: the page stays waiting on its promise
                         // and posts nothing more, so exactly kCagri times are recorded.
                         if (static_cast<int>(t->varislar.size()) == kCagri) {
                             g_main_loop_quit(t->dongu);
                             return;
                         }
                         // The answer is sent from the main loop, after the signal handler has
                         // returned. G_SOURCE_REMOVE makes the callback run once per message;
                         // otherwise it would keep firing.
                         g_idle_add(+[](gpointer p) {
                             auto* t = static_cast<Taban*>(p);
                             webkit_web_view_evaluate_javascript(t->gorunum, "window.__sonraki()", -1, nullptr,
                                                                 nullptr, nullptr, nullptr, nullptr);
                             return G_SOURCE_REMOVE;
                         }, t);
                     }),
                     &t);
    webkit_user_content_manager_register_script_message_handler(icerik, "taban");
    t.gorunum = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(icerik));
    GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(pencere), 800, 600);
    gtk_container_add(GTK_CONTAINER(pencere), GTK_WIDGET(t.gorunum));
    gtk_widget_show_all(pencere);
    // adim stores its resolver before it posts, so the host's call to __sonraki finds the one that
    // belongs to this message. The page's loop has no end of its own; the host stops it by leaving
    // the main loop.
    webkit_web_view_load_html(t.gorunum, R"(<!DOCTYPE html><script>
      function adim() { return new Promise(function(r) { window.__sonraki = r; window.webkit.messageHandlers.taban.postMessage("x"); }); }
      (async function() { for (;;) await adim(); })();
    </script>)", nullptr);
    g_main_loop_run(t.dongu);
    gtk_widget_destroy(pencere);
    return ozetle(t.varislar);
}

}  // namespace

int main()
{
    tanzo::platform::surecHazirla();
    if (!gdk_display_get_default()) {
        std::fprintf(stderr, "needs a display: tools/ekranda.sh %s\n", "olc_baglanti_turu");
        return 1;
    }
    // Alternate the two, three rounds each, so that both see the same machine state.
    std::vector<Ozet> p, b;
    for (int tur = 0; tur < 3; ++tur) {
        b.push_back(tabanla());
        p.push_back(protokolle());
    }
    auto orta = [](std::vector<Ozet> v, double Ozet::*alan) {
        std::sort(v.begin(), v.end(), [alan](const Ozet& a, const Ozet& c) { return a.*alan < c.*alan; });
        return v[v.size() / 2].*alan;
    };
    const double pm = orta(p, &Ozet::medyan), bm = orta(b, &Ozet::medyan);
    std::printf("binding round trip, %d sequential calls, median of 3 runs\n", kCagri);
    std::printf("  protocol: median %.3f ms, p99 %.3f ms\n", pm, orta(p, &Ozet::yuzde99));
    std::printf("  baseline: median %.3f ms, p99 %.3f ms\n", bm, orta(b, &Ozet::yuzde99));
    std::printf("  ratio (median): %.2f  [target <= 1.5, median < 1 ms]\n", pm / bm);

    const std::string liste = tanzo::olcum::urunListesi(50000);
    const BuyukYanit buyuk = buyukYanitla(liste);
    std::printf("large answer, %.1f MB text, median of 7 calls in the page\n", liste.size() / 1e6);
    std::printf("  call to resolved value: %.1f ms\n", buyuk.yanit);
    std::printf("  JSON.parse of its JSON text: %.1f ms\n", buyuk.ayristirma);
    std::printf("  ratio: %.2f  [target <= 2: %s]\n", buyuk.yanit / buyuk.ayristirma,
                buyuk.yanit <= 2 * buyuk.ayristirma ? "met" : "MISSED");

    std::printf("large call, the same %.1f MB text to a binding off the window's thread, 5 calls\n", liste.size() / 1e6);
    for (const bool tek : {false, true}) {
        const BuyukCagri c = buyukCagir(liste, tek);
        std::printf("  %-22s call to answer %.0f ms (median; JSON.stringify of the text %.0f ms), longest page task %.0f ms,"
                    " longest hold of the window %.0f ms  [target <= 50 ms: %s]\n",
                    tek ? "as one call message:" : "in parts:", c.sure, c.dizgi, c.gorev, c.pencere,
                    c.gorev <= 50 && c.pencere <= 50 ? "met" : "MISSED");
    }
    return 0;
}
