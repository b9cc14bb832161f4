// BEMRA start-up in the program itself: from process start to the first frame
// that shows the product table, through the real local window, data bindings
// and WebKitGTK. Three starts alternate in the same run: the program with
// 50,000 stored products, the program with an empty list, and a plain
// WebKitGTK window showing the same joined document from a file (no bindings,
// so its list is empty too). Targets: 50,000 products at most 1.25 times the
// empty list; the empty list at most 1.25 times the plain window.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_bemra_acilis
#include "bench/gtk/bemra_programi.h"
#include "bench/gtk/cocuk_olcumu.h"
#include "bench/gtk/urun_listesi.h"
#include "local/yerel_pencere.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tanzo::olcum::bildir;
using tanzo::olcum::cocukSuresi;
using tanzo::olcum::medyan;
using tanzo::olcum::urunListesi;
using tanzo::olcum::veriKlasoruKur;

constexpr int kUrun = 50000;

// Reports once the table has its rows and a frame has shown them.
const char* const kGozcu = R"JS(
new MutationObserver(function(_, gozcu) {
  var govde = document.getElementById("urun-satirlari");
  if (!govde || !govde.firstElementChild || govde.firstElementChild.classList.contains("yukleniyor")) return;
  gozcu.disconnect();
  requestAnimationFrame(function() { setTimeout(function() { window.olcumBitti(govde.children.length); }, 0); });
}).observe(document, { childList: true, subtree: true });
)JS";

int programCocugu()
{
    return tanzo::olcum::bemraProgrami([](tanzo::WebView& g) {
        g.Bind("olcumBitti", [](int satirSayisi) { bildir(satirSayisi > 0); });
        g.Init(kGozcu);
    });
}

// The engine alone: the document the program would show, from a file.
int tabanCocugu(const std::string& belgeDosyasi)
{
    gtk_init(nullptr, nullptr);
    WebKitUserContentManager* icerik = webkit_user_content_manager_new();
    g_signal_connect(icerik, "script-message-received::olcum",
                     G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* r, gpointer) {
                         bildir(jsc_value_to_int32(webkit_javascript_result_get_js_value(r)) > 0);
                     }),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler(icerik, "olcum");
    const std::string gozcu =
        std::string("window.olcumBitti = function(n) { window.webkit.messageHandlers.olcum.postMessage(n); };") +
        kGozcu;
    WebKitUserScript* betik = webkit_user_script_new(gozcu.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(icerik, betik);
    GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(pencere), 1366, 860);
    gtk_window_maximize(GTK_WINDOW(pencere));
    GtkWidget* gorunum = webkit_web_view_new_with_user_content_manager(icerik);
    gtk_container_add(GTK_CONTAINER(pencere), gorunum);
    gtk_widget_show_all(pencere);
    g_autofree char* adres = g_filename_to_uri(belgeDosyasi.c_str(), nullptr, nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(gorunum), adres);
    gtk_main();
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "program") == 0) return programCocugu();
    if (argc > 1 && std::strcmp(argv[1], "taban") == 0) return tabanCocugu(std::getenv("LOCALAPPDATA") + std::string("/bemra.html"));
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    char sablon[] = "/tmp/tanzo-bemra-olcum-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    const std::string liste = urunListesi(kUrun);
    const std::string dolu = veriKlasoruKur(kok + "/dolu", liste);
    const std::string bos = veriKlasoruKur(kok + "/bos", "[]");
    std::ofstream(bos + "/bemra.html", std::ios::binary) << tanzo::yerelBelge("bemra");
    cocukSuresi(argv[0], "program", dolu);  // warm the caches and the profile folders once
    cocukSuresi(argv[0], "program", bos);
    cocukSuresi(argv[0], "taban", bos);
    std::vector<double> doluSureler, bosSureler, tabanSureler;
    for (int i = 0; i < 7; ++i) {
        tabanSureler.push_back(cocukSuresi(argv[0], "taban", bos));
        bosSureler.push_back(cocukSuresi(argv[0], "program", bos));
        doluSureler.push_back(cocukSuresi(argv[0], "program", dolu));
    }
    std::filesystem::remove_all(kok);
    for (const auto* sureler : {&doluSureler, &bosSureler, &tabanSureler})
        if (std::count(sureler->begin(), sureler->end(), -1.0)) {
            std::fprintf(stderr, "a start did not report a drawn table\n");
            return 1;
        }
    const double d = medyan(doluSureler), b = medyan(bosSureler), t = medyan(tabanSureler);
    std::printf("BEMRA start-up to the drawn table (WebKitGTK), median of 7 alternating runs\n");
    std::printf("  program, %d products (%.1f MB): %.1f ms\n", kUrun, liste.size() / 1e6, d);
    std::printf("  program, empty list: %.1f ms\n", b);
    std::printf("  plain WebKitGTK window, same document from a file: %.1f ms\n", t);
    std::printf("  ratio products / empty list: %.2f  [target <= 1.25: %s]\n", d / b, d / b <= 1.25 ? "met" : "MISSED");
    std::printf("  ratio empty list / plain window: %.2f  [target <= 1.25: %s]\n", b / t,
                b / t <= 1.25 ? "met" : "MISSED");
    return 0;
}
