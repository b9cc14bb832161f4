// The platform side of an installation: an installation is a plan of
// shortcuts and one uninstall entry that each platform applies in its own
// terms (PowerShell scripts on Windows, desktop entries on Linux).
#pragma once

#include "cekirdek/hata.h"

#include <optional>
#include <string>
#include <vector>

namespace tanzo::platform {

// One shortcut of the plan.
struct Kisayol {
    std::string klasor;                    // Start-menu or desktop folder
    std::string ad;                        // name shown; the file name without extension
    std::string hedef;                     // the installed executable
    std::vector<std::string> argumanlar;
    std::string simge;                     // ".ico" path in the install folder
    std::string aciklama;
    std::string kimlik;                    // taskbar identity of the windows it opens
};

// The entry in the user's list of installed programs.
struct KaldirmaKaydi {
    std::string ad;                        // "TANZO-Masaustu" or "TANZO-<key>"
    std::string gorunenAd;
    std::string simge;
    std::string program;                   // started with "--kaldir" to remove
    std::optional<std::string> adres;      // single applications only
};

// The sentences of the installation texts that name the places it fills, as the
// user finds them on this platform.
struct KurulumYerleri {
    std::string kisayollarEklenir;     // offer: where the shortcuts go
    std::string kaldirilabilir;        // offer: where the program is removed from
    std::string kisayoldanAcilir;      // done: where to open it from
    std::string menudeKisayollarVar;   // launcher, installed
    std::string kurunca;               // launcher, not installed yet
};
const KurulumYerleri& kurulumYerleri();

// The folder that holds the suite's and single applications' menu shortcuts.
std::string baslatKlasoru();
// The user's desktop folder.
std::string masaustu();
// The file a shortcut of the plan is written to.
std::string kisayolDosyasi(const std::string& klasor, const std::string& ad);

// Writes all shortcuts in one run; the error when the run failed.
std::optional<Hata> kisayollarYap(const std::vector<Kisayol>& kisayollar);
std::optional<Hata> kaldirmaKaydiYaz(const KaldirmaKaydi& kayit);
// Removes the uninstall entry named `ad`; absence is no failure.
void kaldirmaKaydiSil(const std::string& ad);

}  // namespace tanzo::platform
