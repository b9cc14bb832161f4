// Screenshots that window tests keep in the build folder, for a person to look at.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <string>

namespace tanzo::test {

inline std::filesystem::path ekranGoruntusuYolu(const std::string& ad)
{
    const std::filesystem::path klasor = TANZO_EKRAN_GORUNTULERI;
    std::filesystem::create_directories(klasor);
    return klasor / (ad + ".png");
}

// The whole screen as it is now, window frames and all; false when it could not be saved.
inline bool ekraniKaydet(const std::string& ad, GdkDisplay* ekran = gdk_display_get_default())
{
    GdkWindow* kok = gdk_screen_get_root_window(gdk_display_get_default_screen(ekran));
    GdkPixbuf* resim = gdk_pixbuf_get_from_window(kok, 0, 0, gdk_window_get_width(kok), gdk_window_get_height(kok));
    if (!resim) return false;
    const bool kaydedildi = gdk_pixbuf_save(resim, ekranGoruntusuYolu(ad).c_str(), "png", nullptr, nullptr);
    g_object_unref(resim);
    return kaydedildi;
}

// What the window's web view shows, once it has drawn it; runs the main loop while it waits.
inline bool gorunumuKaydet(GtkWidget* pencere, const std::string& ad)
{
    auto* gorunum = WEBKIT_WEB_VIEW(gtk_bin_get_child(GTK_BIN(pencere)));
    struct Is {
        bool bitti = false;
        bool kaydedildi = false;
        std::string yol;
    } is{.yol = ekranGoruntusuYolu(ad).string()};
    webkit_web_view_get_snapshot(
        gorunum, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        +[](GObject* kaynak, GAsyncResult* sonuc, gpointer p) {
            auto& is = *static_cast<Is*>(p);
            if (cairo_surface_t* yuzey = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, nullptr)) {
                is.kaydedildi = cairo_surface_write_to_png(yuzey, is.yol.c_str()) == CAIRO_STATUS_SUCCESS;
                cairo_surface_destroy(yuzey);
            }
            is.bitti = true;
        },
        &is);
    while (!is.bitti) g_main_context_iteration(nullptr, TRUE);
    return is.kaydedildi;
}

}  // namespace tanzo::test
