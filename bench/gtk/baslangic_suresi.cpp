// Start-up: from process start to the page's first title report, for a
// program window (pencere with its bindings, integration script, placement
// memory) against a minimal program that opens a WebKitGTK window with the
// same page, both measured by this driver as child processes in the same run.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_baslangic_suresi
#include "bench/gtk/cocuk_olcumu.h"
#include "platform/platform.h"
#include "window/pencere.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tanzo::olcum::bildir;
using tanzo::olcum::cocukSuresi;
using tanzo::olcum::medyan;

const char* const kSayfa = "<!DOCTYPE html><html><head><title>Ölçüm</title></head><body><h1>TANZO</h1></body></html>";

int programCocugu()
{
    tanzo::platform::surecHazirla();
    tanzo::pencere({.anahtar = "olcum", .baslik = "Ölçüm", .genislik = 1000, .yukseklik = 700,
                    .ekBaglantilar = [](tanzo::WebView& g, tanzo::Tutamac) {
                        g.Bind("tnBaslik", [](std::string) { bildir(); });
                        g.SetHtml(kSayfa);
                    }});
    return 2;
}

int tabanCocugu()
{
    gtk_init(nullptr, nullptr);
    WebKitUserContentManager* icerik = webkit_user_content_manager_new();
    g_signal_connect(icerik, "script-message-received::baslik",
                     G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) { bildir(); }),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler(icerik, "baslik");
    WebKitUserScript* betik = webkit_user_script_new(
        "document.addEventListener('DOMContentLoaded', function() {"
        " window.webkit.messageHandlers.baslik.postMessage(document.title); });",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(icerik, betik);
    GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(pencere), 1000, 700);
    GtkWidget* gorunum = webkit_web_view_new_with_user_content_manager(icerik);
    gtk_container_add(GTK_CONTAINER(pencere), gorunum);
    gtk_widget_show_all(pencere);
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(gorunum), kSayfa, nullptr);
    gtk_main();
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "program") == 0) return programCocugu();
    if (argc > 1 && std::strcmp(argv[1], "taban") == 0) return tabanCocugu();
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    char sablon[] = "/tmp/tanzo-olcum-XXXXXX";
    const std::string yerel = mkdtemp(sablon);
    std::vector<double> program, taban;
    cocukSuresi(argv[0], "program", yerel);  // warm the caches and the profile folder once
    cocukSuresi(argv[0], "taban", yerel);
    for (int i = 0; i < 9; ++i) {
        taban.push_back(cocukSuresi(argv[0], "taban", yerel));
        program.push_back(cocukSuresi(argv[0], "program", yerel));
    }
    const double p = medyan(program), t = medyan(taban);
    std::printf("start-up to first title report, median of 9 alternating runs\n");
    std::printf("  program window: %.1f ms\n  plain WebKitGTK window: %.1f ms\n", p, t);
    std::printf("  ratio: %.2f  [target <= 1.2]\n", p / t);
    return 0;
}
