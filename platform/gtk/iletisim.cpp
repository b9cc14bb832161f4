// The program's two boxes outside pages, as GTK message dialogs.
#include "platform/platform.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <initializer_list>

namespace tanzo::platform {

namespace {

// Runs a modal box owned by no window; without a display the text goes to
// the diagnostic output and the answer is No.
// The buttons carry the program's own words, whatever language GTK would pick.
struct Dugme {
    const char* yazi;
    int cevap;
};

int kutuGoster(const std::string& baslik, const std::string& metin, GtkMessageType tur,
               std::initializer_list<Dugme> dugmeler)
{
    if (!gdk_display_get_default()) {
        std::fprintf(stderr, "%s: %s\n", baslik.c_str(), metin.c_str());
        return GTK_RESPONSE_NONE;
    }
    GtkWidget* kutu = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, tur, GTK_BUTTONS_NONE, "%s", metin.c_str());
    for (const Dugme& d : dugmeler) gtk_dialog_add_button(GTK_DIALOG(kutu), d.yazi, d.cevap);
    gtk_dialog_set_default_response(GTK_DIALOG(kutu), dugmeler.begin()->cevap);
    gtk_window_set_title(GTK_WINDOW(kutu), baslik.c_str());
    gtk_window_set_position(GTK_WINDOW(kutu), GTK_WIN_POS_CENTER);
    const int cevap = gtk_dialog_run(GTK_DIALOG(kutu));
    gtk_widget_destroy(kutu);
    while (gtk_events_pending()) gtk_main_iteration();
    return cevap;
}

}  // namespace

void mesaj(const std::string& baslik, const std::string& metin)
{
    kutuGoster(baslik, metin, GTK_MESSAGE_INFO, {{"_Tamam", GTK_RESPONSE_OK}});
}

bool soru(const std::string& baslik, const std::string& metin)
{
    return kutuGoster(baslik, metin, GTK_MESSAGE_QUESTION, {{"_Evet", GTK_RESPONSE_YES}, {"_Hayır", GTK_RESPONSE_NO}}) ==
           GTK_RESPONSE_YES;
}

}  // namespace tanzo::platform
