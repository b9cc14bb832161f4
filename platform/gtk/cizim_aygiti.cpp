/*
 * Asks EGL for the machine's devices, gathers their extension texts and tests each for Mesa's
 * software marker. If a query fails the answer is false, and the web view keeps WebKit's default
 * acceleration policy.
 */
#include "platform/gtk/cizim_aygiti.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace tanzo::platform {

namespace {

// Compares whole space-separated words, so a longer name that merely starts with `ad` is no match.
bool uzantisiVar(const char* uzantilar, const std::string& ad)
{
    std::istringstream liste(uzantilar);
    for (std::string u; liste >> u;)
        if (u == ad) return true;
    return false;
}

}  // namespace

bool yalnizcaYazilimAygitlari(const std::vector<const char*>& aygitUzantilari)
{
    // all_of holds for an empty list, so without the first test no devices would mean software
    // only.
    return !aygitUzantilari.empty() && std::all_of(aygitUzantilari.begin(), aygitUzantilari.end(), [](const char* u) {
        return u && uzantisiVar(u, "EGL_MESA_device_software");
    });
}

bool yalnizcaYazilimlaCizilir()
{
    static const bool yalnizca = [] {
        // The device list of EGL itself: no display is opened and no driver started for it.
        const auto aygitlar = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
        const auto aygitYazisi =
            reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
        EGLint sayi = 0;
        if (!aygitlar || !aygitYazisi || !aygitlar(0, nullptr, &sayi) || sayi <= 0) return false;
        std::vector<EGLDeviceEXT> liste(static_cast<std::size_t>(sayi));
        // This second call sets sayi to the number of entries filled in, which bounds the loop
        // below.
        if (!aygitlar(sayi, liste.data(), &sayi)) return false;
        std::vector<const char*> uzantilar;
        for (EGLint i = 0; i < sayi; ++i) uzantilar.push_back(aygitYazisi(liste[static_cast<std::size_t>(i)], EGL_EXTENSIONS));
        return yalnizcaYazilimAygitlari(uzantilar);
    }();
    return yalnizca;
}

}  // namespace tanzo::platform
