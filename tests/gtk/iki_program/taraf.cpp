// One side of the two-program test: the offline program's own window for the
// key, on the data folder of the environment, with the user played by a script
// added before the page's own. When the script is done the window is closed
// the way the title bar's button closes it, so the page stores what waits.
//
//   iki_program_tarafi <bemra|kuvil> <seed> <steps> <start, ms since epoch> <record file> [more settings, JSON]
#include "cekirdek/katalog.h"
#include "local/yerel_pencere.h"
#include "platform/dosya.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include <gtk/gtk.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace tanzo;
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: %s <bemra|kuvil> <seed> <steps> <start ms> <record file> [settings]\n", argv[0]);
        return 2;
    }
    const std::string anahtar = argv[1];
    const std::string kayitYolu = argv[5];
    const auto surucu = dosyaOku(TANZO_SURUCU);
    const uygulama* program = yerelProgramBul(anahtar);
    if (!surucu.basarili() || !program) {
        std::fprintf(stderr, "no driver script or no program %s\n", anahtar.c_str());
        return 2;
    }
    nlohmann::json ayar = {{"taraf", anahtar},
                           {"tohum", std::stoul(argv[2])},
                           {"sayi", std::stoi(argv[3])},
                           {"baslangic", std::stoll(argv[4])}};
    if (argc == 7) ayar.update(nlohmann::json::parse(argv[6]));

    platform::surecHazirla();
    bool yazildi = false;
    PencereArgumanlari a = yerelPencereArgumanlari(*program, anahtar);
    a.ekBaglantilar = [ek = a.ekBaglantilar, &surucu, &ayar, &kayitYolu, &yazildi](WebView& g, Tutamac t) {
        g.Bind("tarafBitti", [&g, t, &kayitYolu, &yazildi](std::string kayit) {
            yazildi = !dosyaYaz(kayitYolu, kayit);
            g.Dispatch([t] { gtk_window_close(GTK_WINDOW(t)); });
        });
        g.Init(surucu.deger() + "(" + ayar.dump() + ");");
        ek(g, t);
    };
    pencere(a);
    return yazildi ? 0 : 1;
}
