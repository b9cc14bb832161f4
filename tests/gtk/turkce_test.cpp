// GTK's own boxes and dialogs speak Turkish in the program whatever the user's locale:
// started here under the C locale with English asked for.
#include "platform/platform.h"

#include <glib/gi18n.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace tanzo {
namespace {

std::string dugmeYazisi(GtkDialog* kutu, int cevap)
{
    GtkWidget* dugme = gtk_dialog_get_widget_for_response(kutu, cevap);
    if (!dugme || !GTK_IS_BUTTON(dugme)) return "<yok>";
    std::string yazi = gtk_button_get_label(GTK_BUTTON(dugme)) ? gtk_button_get_label(GTK_BUTTON(dugme)) : "";
    std::erase(yazi, '_');   // the mnemonic mark
    return yazi;
}

// The buttons of the box that `goster` opens, read while it is open; the box is then answered.
std::vector<std::string> kutununDugmeleri(const std::function<void()>& goster, std::initializer_list<int> cevaplar)
{
    struct Okuma {
        std::vector<int> cevaplar;
        std::vector<std::string> yazilar;
    } okuma{cevaplar, {}};
    g_timeout_add(200, +[](gpointer p) -> gboolean {
        auto& okuma = *static_cast<Okuma*>(p);
        GList* pencereler = gtk_window_list_toplevels();
        for (GList* i = pencereler; i; i = i->next) {
            if (!GTK_IS_MESSAGE_DIALOG(i->data) || !gtk_widget_get_visible(GTK_WIDGET(i->data))) continue;
            for (int cevap : okuma.cevaplar) okuma.yazilar.push_back(dugmeYazisi(GTK_DIALOG(i->data), cevap));
            gtk_dialog_response(GTK_DIALOG(i->data), okuma.cevaplar.back());
        }
        g_list_free(pencereler);
        return okuma.yazilar.empty() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }, &okuma);
    goster();
    return okuma.yazilar;
}

class TurkceDugmeler : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_setenv("LC_ALL", "C", TRUE);
        g_setenv("LANG", "en_US.UTF-8", TRUE);
        g_setenv("LANGUAGE", "en", TRUE);
        platform::surecHazirla();
    }
};

TEST_F(TurkceDugmeler, SoruVeMesajKutulari)
{
    bool cevap = true;
    EXPECT_EQ(kutununDugmeleri([&] { cevap = platform::soru("Kurulum", "Kurulsun mu?"); }, {GTK_RESPONSE_YES, GTK_RESPONSE_NO}),
              (std::vector<std::string>{"Evet", "Hayır"}));
    EXPECT_FALSE(cevap) << "the box was answered No";
    EXPECT_EQ(kutununDugmeleri([] { platform::mesaj("Kurulum", "Kuruldu."); }, {GTK_RESPONSE_OK}),
              (std::vector<std::string>{"Tamam"}));
}

TEST_F(TurkceDugmeler, YazdirmaVeDosyaAlani)
{
    // GTK's print and file dialogs, and WebKit's web processes (which start with this
    // process's environment), look their texts up here.
    EXPECT_STREQ(g_dgettext("gtk30", "_Print"), "_Yazdır");
    EXPECT_STREQ(g_dgettext("gtk30", "_Open"), "_Aç");
    EXPECT_STREQ(g_dgettext("WebKitGTK-4.1", "Choose File"), "Dosya Seç");
}

}  // namespace
}  // namespace tanzo
