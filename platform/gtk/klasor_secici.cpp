// The system's folder picker on GTK: a file chooser that selects folders.
#include "platform/gtk/pencere_listesi.h"
#include "platform/platform.h"

#include <gtk/gtk.h>

namespace tanzo::platform {

std::string klasorSec(Tutamac pencere, const std::string& baslik, const std::string& baslangic)
{
    // A server's view (no display) has no one to ask.
    if (!gdk_display_get_default()) return "";
    GtkWindow* sahip = pencere && pencereKayitli(pencere) ? GTK_WINDOW(pencere) : nullptr;
    GtkWidget* secici = gtk_file_chooser_dialog_new(baslik.c_str(), sahip, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
                                                    "_Vazgeç", GTK_RESPONSE_CANCEL, "_Seç", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_window_set_modal(GTK_WINDOW(secici), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(secici), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* secim = GTK_FILE_CHOOSER(secici);
    gtk_file_chooser_set_local_only(secim, TRUE);  // a folder the store can open by its path
    if (!baslangic.empty() && g_file_test(baslangic.c_str(), G_FILE_TEST_IS_DIR))
        gtk_file_chooser_set_current_folder(secim, baslangic.c_str());
    std::string secilen;
    if (gtk_dialog_run(GTK_DIALOG(secici)) == GTK_RESPONSE_ACCEPT) {
        g_autofree char* klasor = gtk_file_chooser_get_filename(secim);
        if (klasor) secilen = klasor;
    }
    gtk_widget_destroy(secici);
    return secilen;
}

}  // namespace tanzo::platform
