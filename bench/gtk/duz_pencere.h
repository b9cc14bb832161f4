// The baseline of the start-up benchmarks: a plain WebKitGTK window, without
// the program, its bridge or its bindings, showing a document from a file.
// The page reports with window.olcumBitti(n) (n > 0: the awaited moment came),
// and the window ends, or with window.olcumHazir() and stays (to be measured).
#pragma once

#include "bench/gtk/cocuk_olcumu.h"
#include "platform/gtk/cizim_aygiti.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace tanzo::olcum {

// The bindings a page of ours calls at start, each answered by one round trip
// of WebKit's own script messages: the stored data sets are all empty.
inline const char* const kBosBaglantilar = R"JS(
["tnVeri", "tnVeriAc", "tnVeriOzeti", "tnKusaklar", "tnVeriYaz", "tnVeriDegistir", "tnDisaKaydet", "tnSurum",
 "tnBaskiKagidi", "tnKapat", "tnOdak"].forEach(function (ad) {
  window[ad] = function () { return window.webkit.messageHandlers.cagri.postMessage(ad); };
});
)JS";

// A page script that reads the list file beside the document (TANZO/Veri/urunler.json)
// with fetch of its file: address and JSON.parse, keeps it, then runs `sonra`
// with it as `liste` (null when it could not be read).
inline std::string listeOkuyan(const std::string& sonra)
{
    return R"JS(
fetch(new URL("TANZO/Veri/urunler.json", location.href))
  .then(function (r) { return r.text(); })
  .then(function (metin) { return (window.__olcumListesi = JSON.parse(metin)); }, function () { return null; })
  .then(function (liste) { )JS" + sonra + " });";
}

// Runs the window on `belgeDosyasi` with `betik` injected at the document's
// start; `bosBaglantilarla`: the page also gets kBosBaglantilar.
inline int duzPencere(const std::string& belgeDosyasi, const std::string& betik, bool bosBaglantilarla)
{
    gtk_init(nullptr, nullptr);
    WebKitUserContentManager* icerik = webkit_user_content_manager_new();
    g_signal_connect(icerik, "script-message-received::olcum",
                     G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* r, gpointer) {
                         bildir(jsc_value_to_int32(webkit_javascript_result_get_js_value(r)) > 0);
                     }),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler(icerik, "olcum");
    g_signal_connect(icerik, "script-message-received::hazir",
                     G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
                         if (write(STDOUT_FILENO, "!", 1) != 1) _exit(3);
                     }),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler(icerik, "hazir");
    std::string betikler =
        "window.olcumBitti = function(n) { window.webkit.messageHandlers.olcum.postMessage(n); };"
        "window.olcumHazir = function() { window.webkit.messageHandlers.hazir.postMessage(0); };" +
        betik;
    if (bosBaglantilarla) {
        g_signal_connect(icerik, "script-message-with-reply-received::cagri",
                         G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* ad, WebKitScriptMessageReply* cevap,
                                        gpointer) -> gboolean {
                             g_autofree char* metin = jsc_value_to_string(ad);
                             const bool okuma = g_strcmp0(metin, "tnVeriAc") == 0;
                             g_autoptr(JSCValue) deger = jsc_value_new_from_json(
                                 jsc_value_get_context(ad),
                                 okuma ? R"({"durum":"yok","metin":"","ozet":"0:0:0"})" : "null");
                             webkit_script_message_reply_return_value(cevap, deger);
                             return TRUE;
                         }),
                         nullptr);
        webkit_user_content_manager_register_script_message_handler_with_reply(icerik, "cagri", nullptr);
        betikler = kBosBaglantilar + betikler;
    }
    WebKitUserScript* kullanici = webkit_user_script_new(betikler.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(icerik, kullanici);
    GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(pencere), 1366, 860);
    gtk_window_maximize(GTK_WINDOW(pencere));
    GtkWidget* gorunum = webkit_web_view_new_with_user_content_manager(icerik);
    WebKitSettings* ayarlar = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(gorunum));
    // A page from a file reads the list file beside it (the whole-list baseline).
    webkit_settings_set_allow_file_access_from_file_urls(ayarlar, TRUE);
    // Drawn as the program's windows draw on this machine, so that only the program's own work differs.
    if (platform::yalnizcaYazilimlaCizilir())
        webkit_settings_set_hardware_acceleration_policy(ayarlar, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    gtk_container_add(GTK_CONTAINER(pencere), gorunum);
    gtk_widget_show_all(pencere);
    g_autofree char* adres = g_filename_to_uri(belgeDosyasi.c_str(), nullptr, nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(gorunum), adres);
    gtk_main();
    return 2;
}

}  // namespace tanzo::olcum
