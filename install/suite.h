// Installation and removal of the suite for the current user.
#pragma once

#include "install/ortam.h"

#include <string>
#include <vector>

namespace tanzo {

// Installs the suite, with desktop shortcuts for the web applications whose
// keys are given (unknown keys are skipped). Running it again refreshes all.
KurulumSonucu kur(const std::vector<std::string>& masaustuAnahtarlari,
                  const KurulumOrtami& ortam = platformOrtami());

// Removes the suite's installation ("--kaldir" of the suite build); asks nothing.
void kaldir(const KurulumOrtami& ortam = platformOrtami());

}  // namespace tanzo
