/*
 * Keeps a mutex-guarded table of registered windows with their last placement. Registration adds
 * an empty record and connects two GTK events, whose handler reads the window's state and updates
 * the record; queries then read only the table, without calling GTK. Keys are bare addresses that
 * GTK does not clear, so a window's owner has to remove its entry when the window goes.
 */
#include "platform/gtk/pencere_listesi.h"

#include <map>
#include <mutex>

namespace tanzo::platform {

namespace {

struct Durum {
    yerlesim yer;
};

std::mutex kilit;
std::map<void*, Durum> pencereler;

// The normal rectangle is only taken while the window is neither maximised
// nor full screen, so a maximised window keeps where it goes when restored.
void guncelle(GtkWindow* pencere)
{
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(pencere));
    const GdkWindowState durum = gdk ? gdk_window_get_state(gdk) : GdkWindowState(0);
    std::lock_guard k(kilit);
    auto bulunan = pencereler.find(pencere);
    if (bulunan == pencereler.end()) return;
    yerlesim& yer = bulunan->second.yer;
    // Only ShowCmd changes for a minimised window; the rectangle from before stays.
    if (durum & GDK_WINDOW_STATE_ICONIFIED) {
        yer.ShowCmd = kGosterKucuk;
        return;
    }
    const bool buyuk = durum & GDK_WINDOW_STATE_MAXIMIZED;
    yer.ShowCmd = buyuk ? kGosterBuyuk : kGosterNormal;
    if (buyuk || (durum & GDK_WINDOW_STATE_FULLSCREEN) || !gtk_widget_get_visible(GTK_WIDGET(pencere))) return;
    int x = 0, y = 0, w = 0, h = 0;
    gtk_window_get_position(pencere, &x, &y);
    gtk_window_get_size(pencere, &w, &h);
    yer.L = x;
    yer.T = y;
    yer.R = x + w;
    yer.B = y + h;
}

gboolean olayda(GtkWidget* w, GdkEvent*, gpointer)
{
    guncelle(GTK_WINDOW(w));
    // FALSE lets the event travel on to GTK's other handlers.
    return FALSE;
}

}  // namespace

void pencereKaydiEkle(GtkWindow* pencere)
{
    {
        std::lock_guard k(kilit);
        pencereler[pencere] = Durum{};
    }
    g_signal_connect(pencere, "configure-event", G_CALLBACK(olayda), nullptr);
    g_signal_connect(pencere, "window-state-event", G_CALLBACK(olayda), nullptr);
}

void pencereKaydiSil(GtkWindow* pencere)
{
    std::lock_guard k(kilit);
    pencereler.erase(pencere);
}

bool pencereKayitli(void* pencere)
{
    std::lock_guard k(kilit);
    // The pointer is only compared, never followed, so a stale one is fine to ask about.
    return pencereler.contains(pencere);
}

bool kayitliYerlesim(void* pencere, yerlesim& kayit)
{
    std::lock_guard k(kilit);
    auto bulunan = pencereler.find(pencere);
    // A new record has L and R both 0, so equal edges mean no rectangle was taken yet; `kayit` is
    // then left untouched.
    if (bulunan == pencereler.end() || bulunan->second.yer.R == bulunan->second.yer.L) return false;
    kayit = bulunan->second.yer;
    kayit.Length = 44;
    return true;
}

void yerlesimTazele(GtkWindow* pencere) { guncelle(pencere); }

}  // namespace tanzo::platform
