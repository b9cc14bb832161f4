// Paths and the program's per-user folder names, as pure functions of the
// environment values they come from. Nothing here creates a folder.
#pragma once

#include "cekirdek/katalog.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tanzo {

// Joins path parts with the platform separator, without doubled or trailing separators.
std::string yolBirlestir(std::initializer_list<std::string_view> parcalar);
// The folder part of a path ("" when it has none).
std::string ustKlasor(std::string_view yol);

// The local application data folder: LOCALAPPDATA when set and not empty, else the platform's default.
std::string yerel(const std::optional<std::string>& localAppData, std::string_view varsayilan);
std::string kurulumKlasoru(std::string_view yerel);
std::string veriKlasoru(std::string_view yerel);
std::string tekilKlasor(std::string_view yerel, const uygulama& giris);
std::string tekilDosya(const uygulama& giris);
// Whether the running executable is the installed suite.
bool kuruluMu(std::string_view calisan, std::string_view kurulumKlasoru);

}  // namespace tanzo
