// Window services on GTK: placement, monitors, full screen, title bar, icons.
#include "platform/gtk/pencere_listesi.h"
#include "platform/platform.h"

#include "cekirdek/gomulu.h"
#include "cekirdek/klasor.h"
#include "platform/klasorler.h"

#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#include <filesystem>

namespace tanzo::platform {

namespace {

// Looks the handle up before casting, so one whose window has left the list gives null instead of
// a stale pointer. The lookup holds no lock afterwards, so the result is for immediate use and
// each function fetches it anew.
GtkWindow* gtkPenceresi(Tutamac pencere)
{
    return pencere && pencereKayitli(pencere) ? GTK_WINDOW(pencere) : nullptr;
}

GdkPixbuf* pngYukle(std::string_view bayt)
{
    g_autoptr(GdkPixbufLoader) yukleyici = gdk_pixbuf_loader_new();
    if (!gdk_pixbuf_loader_write(yukleyici, reinterpret_cast<const guchar*>(bayt.data()), bayt.size(), nullptr) ||
        !gdk_pixbuf_loader_close(yukleyici, nullptr))
        return nullptr;
    // The loader owns the image and is released on return, so the extra reference keeps the image
    // alive; the caller must unref it.
    GdkPixbuf* resim = gdk_pixbuf_loader_get_pixbuf(yukleyici);
    return resim ? GDK_PIXBUF(g_object_ref(resim)) : nullptr;
}

}  // namespace

bool pencereVarMi(Tutamac pencere) { return pencere && pencereKayitli(pencere); }

bool yerlesimAl(Tutamac pencere, yerlesim& kayit) { return kayitliYerlesim(pencere, kayit); }

bool yerlesimAyarla(Tutamac pencere, const yerlesim& kayit)
{
    GtkWindow* w = gtkPenceresi(pencere);
    if (!w) return false;
    // The record stores edges while GTK wants a size: L=100 and R=900 give a width of 800. The
    // rectangle goes first so that a maximised window has it to return to.
    gtk_window_move(w, kayit.L, kayit.T);
    gtk_window_resize(w, kayit.R - kayit.L, kayit.B - kayit.T);
    if (kayit.ShowCmd == kGosterBuyuk)
        gtk_window_maximize(w);
    else
        gtk_window_unmaximize(w);
    // Shown before the refresh, because the refresh takes no rectangle from a hidden window.
    gtk_widget_show(GTK_WIDGET(w));
    yerlesimTazele(w);
    return true;
}

bool monitordeMi(int sol, int ust, int sag, int alt)
{
    GdkDisplay* ekran = gdk_display_get_default();
    if (!ekran) return false;
    const GdkRectangle dikdortgen{sol, ust, sag - sol, alt - ust};
    for (int i = 0; i < gdk_display_get_n_monitors(ekran); ++i) {
        GdkRectangle alan;
        gdk_monitor_get_geometry(gdk_display_get_monitor(ekran, i), &alan);
        // Any overlap is enough: a window from 1900 to 2700 still counts on a monitor that ends at
        // 1920 if their heights meet. An empty rectangle meets none.
        if (gdk_rectangle_intersect(&alan, &dikdortgen, nullptr)) return true;
    }
    return false;
}

bool tamEkranaGec(Tutamac pencere)
{
    GtkWindow* w = gtkPenceresi(pencere);
    GdkDisplay* ekran = gdk_display_get_default();
    // A window not yet realised has no GdkWindow, and the answer is then false.
    GdkWindow* gdk = w ? gtk_widget_get_window(GTK_WIDGET(w)) : nullptr;
    if (!ekran || !gdk || !gdk_display_get_monitor_at_window(ekran, gdk)) return false;
    // Records the normal rectangle while it can still be read; once the window is full screen,
    // refreshes leave it alone.
    yerlesimTazele(w);
    gtk_window_fullscreen(w);
    return true;
}

void tamEkrandanCik(Tutamac pencere)
{
    if (GtkWindow* w = gtkPenceresi(pencere)) gtk_window_unfullscreen(w);
}

// The handle is ignored because the GTK setting is shared by all windows of the process.
void koyuBaslik(Tutamac)
{
    if (GtkSettings* ayarlar = gtk_settings_get_default())
        g_object_set(ayarlar, "gtk-application-prefer-dark-theme", TRUE, nullptr);
}

void simgeAta(Tutamac pencere, const std::string& anahtar)
{
    GtkWindow* w = gtkPenceresi(pencere);
    if (!w) return;
    // An icon file in the install folder wins over the embedded one, which is decoded only when no
    // such file exists.
    const std::string kurulu = yolBirlestir({kurulumKlasoru(), "simge", anahtar + ".png"});
    std::error_code hata;
    if (std::filesystem::is_regular_file(std::filesystem::u8path(kurulu), hata)) {
        gtk_window_set_icon_from_file(w, kurulu.c_str(), nullptr);
        return;
    }
    const auto gomuluSimge = gomulu("simge/" + anahtar + ".png");
    if (!gomuluSimge) return;
    if (GdkPixbuf* resim = pngYukle(*gomuluSimge)) {
        gtk_window_set_icon(w, resim);
        // The window holds its own reference to the icon, so the one from pngYukle is given back
        // here.
        g_object_unref(resim);
    }
}

void kucult(Tutamac pencere)
{
    if (GtkWindow* w = gtkPenceresi(pencere)) gtk_window_iconify(w);
}

void oneGetir(Tutamac pencere)
{
    GtkWindow* w = gtkPenceresi(pencere);
    if (!w) return;
    // With the X server's present time: a window manager passes over a request that
    // carries no time, or one older than the user's last action elsewhere.
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w));
    // The server time can only be asked of an X11 window; under another backend, such as Wayland,
    // GDK_CURRENT_TIME stands in.
    const bool x11 = gdk && GDK_IS_X11_WINDOW(gdk);
    gtk_window_present_with_time(w, x11 ? gdk_x11_get_server_time(gdk) : GDK_CURRENT_TIME);
    // Focus goes to the window's content so that typing reaches it at once.
    if (GtkWidget* gorunum = gtk_bin_get_child(GTK_BIN(w))) gtk_widget_grab_focus(gorunum);
}

}  // namespace tanzo::platform
