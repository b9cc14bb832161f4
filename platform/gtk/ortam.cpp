// Environment and folders on Linux.
#include "platform/platform.h"

#include <glib.h>

#include <cstdlib>
#include <filesystem>

namespace tanzo::platform {

// An unset variable gives nullopt and one set to nothing an empty string, so callers that need a
// value test for both.
std::optional<std::string> ortam(const std::string& ad)
{
    const char* deger = std::getenv(ad.c_str());
    if (!deger) return std::nullopt;
    return std::string(deger);
}

void ortamAyarla(const std::string& ad, const std::string& deger) { g_setenv(ad.c_str(), deger.c_str(), TRUE); }

std::string profilKlasoru()
{
    // An empty HOME counts as unset; GLib is asked next, and an empty string is the last resort.
    if (const auto ev = ortam("HOME"); ev && !ev->empty()) return *ev;
    const char* ev = g_get_home_dir();
    return ev ? ev : "";
}

std::string yerelVarsayilan()
{
    const auto xdg = ortam("XDG_DATA_HOME");
    if (xdg && !xdg->empty()) return *xdg;
    return profilKlasoru() + "/.local/share";
}

std::string calisanDosya()
{
    std::error_code hata;
    // The kernel's link names the running executable; a failed read gives an empty string.
    const auto yol = std::filesystem::read_symlink("/proc/self/exe", hata);
    return hata ? "" : yol.string();
}

std::string geciciKlasor() { return g_get_tmp_dir(); }

}  // namespace tanzo::platform
