// Installation offer, installation and removal of a single-application build.
#pragma once

#include "cekirdek/katalog.h"
#include "install/ortam.h"

#include <optional>
#include <string>

namespace tanzo {

// Installs the entry into its own folder under its title.
KurulumSonucu tekilKur(const uygulama& giris, const std::string& baslik,
                       const KurulumOrtami& ortam = platformOrtami());

// Asks the user and installs; the installed copy's path when installation was done.
std::optional<std::string> kurulumTeklifi(const uygulama& giris, const std::string& baslik,
                                          const KurulumOrtami& ortam = platformOrtami());

// Removes the entry's installation; asks nothing.
void tekilKaldir(const uygulama& giris, const std::string& baslik, const KurulumOrtami& ortam = platformOrtami());

}  // namespace tanzo
