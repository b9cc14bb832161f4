// The program's per-user folders of this process, from its environment.
#pragma once

#include "cekirdek/katalog.h"

#include <string>

namespace tanzo {

std::string yerel();
std::string kurulumKlasoru();
std::string veriKlasoru();
bool kuruluMu();
std::string tekilKlasor(const uygulama& giris);

}  // namespace tanzo
