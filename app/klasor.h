// Per-user folders and installed file names. Nothing here creates a folder.
#pragma once

#include "app/katalog.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tanzo {

// Joins path parts with the platform separator, without doubled or trailing separators.
std::string yolBirlestir(std::initializer_list<std::string_view> parcalar);
// The folder part of a path ("" when it has none).
std::string ustKlasor(std::string_view yol);

std::string yerel();
std::string kurulumKlasoru();
std::string veriKlasoru();
bool kuruluMu();
std::string tekilKlasor(const uygulama& giris);
std::string tekilDosya(const uygulama& giris);

}  // namespace tanzo
