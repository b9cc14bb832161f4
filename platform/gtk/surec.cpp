// Process-level services on Linux: start-up, identity, runtime version,
// starting other programs.
#include "cekirdek/harf.h"
#include "platform/platform.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace tanzo::platform {

namespace {

bool baslatArgv(const std::vector<std::string>& argv)
{
    std::vector<char*> isaretciler;
    for (const std::string& a : argv) isaretciler.push_back(const_cast<char*>(a.c_str()));
    isaretciler.push_back(nullptr);
    GError* hata = nullptr;
    const bool tamam = g_spawn_async(nullptr, isaretciler.data(), nullptr,
                                     GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL |
                                                 G_SPAWN_STDERR_TO_DEV_NULL),
                                     nullptr, nullptr, nullptr, &hata);
    if (hata) g_error_free(hata);
    return tamam;
}

// GTK's and WebKit's own texts (the file field, the file and print dialogs) follow
// gettext, which reads LANGUAGE only outside the "C" locale and hands texts over in
// the character set of LC_CTYPE ("ç" becomes "?" in plain C): the program's processes,
// its web processes included, get Turkish first and messages and characters in UTF-8.
void turkceMetinler()
{
    if (const char* tum = g_getenv("LC_ALL"); tum && *tum) {
        g_setenv("LANG", tum, TRUE);
        g_unsetenv("LC_ALL");
    }
    for (const auto& [kategori, ad] : {std::pair{LC_MESSAGES, "LC_MESSAGES"}, std::pair{LC_CTYPE, "LC_CTYPE"}}) {
        const char* simdiki = setlocale(kategori, "");
        if (!simdiki || std::string_view(simdiki) == "C" || std::string_view(simdiki) == "POSIX")
            g_setenv(ad, "C.UTF-8", TRUE);
    }
    g_setenv("LANGUAGE", "tr", TRUE);
    setlocale(LC_ALL, "");
}

}  // namespace

void surecHazirla()
{
    turkceMetinler();
    // The UI thread is the main thread; without a display, windows fail later
    // and boxes fall back to the diagnostic output.
    gtk_init_check(nullptr, nullptr);
}

void kimlikAta(const std::string& kimlik)
{
    // The window class groups windows in the task bar and matches StartupWMClass.
    g_set_prgname(kimlik.c_str());
    gdk_set_program_class(kimlik.c_str());
}

Sonuc<std::string> calismaZamaniSurumu()
{
    return std::to_string(webkit_get_major_version()) + "." + std::to_string(webkit_get_minor_version()) + "." +
           std::to_string(webkit_get_micro_version());
}

// WebKitGTK is a system library: there is no loader DLL to place.
void yukleyiciKlasoru(const std::string&) {}

std::vector<std::string> komutSatiri(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool baslat(const std::string& program, const std::vector<std::string>& argumanlar)
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), argumanlar.begin(), argumanlar.end());
    return baslatArgv(argv);
}

void adresAc(const std::string& adres)
{
    if (!g_app_info_launch_default_for_uri(adres.c_str(), nullptr, nullptr)) baslatArgv({"xdg-open", adres});
}

void gecikmeliKlasorSil(const std::string& klasor)
{
    // Refused as on Windows, where a line break would cut the command short.
    if (klasor.empty() || denetimKarakteriVar(klasor)) {
        std::fprintf(stderr, "gecikmeli silme yapılmadı, klasör adı komuta uygun değil: %s\n", klasor.c_str());
        return;
    }
    // The folder travels as a positional parameter, never as part of the script. A try every
    // second until it is gone, ten at most, as a file still open may keep it a moment.
    baslatArgv({"sh", "-c",
                "for i in 1 2 3 4 5 6 7 8 9 10; do sleep 1; rm -rf -- \"$1\" 2> /dev/null; "
                "[ -e \"$1\" ] || exit 0; done; exit 1",
                "sh", klasor});
}

}  // namespace tanzo::platform
