// File steps shared by the suite and the single-application installation.
#pragma once

#include "window/baglanti.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tanzo {

// A UTF-8 path text as a file-system path, on every platform.
std::filesystem::path fsYol(std::string_view yol);

// True when the path is a folder / exists and is not a folder; a failed query gives false.
bool dirVar(const std::string& yol);
bool fileVar(const std::string& yol);

// Creates the folder with its parents; the error names the operation and the path.
std::optional<Hata> klasorYap(const std::string& yol);
// Writes the bytes whole, replacing any file there.
std::optional<Hata> dosyaYaz(const std::string& yol, std::string_view icerik);

// Puts a copy of the running executable at `hedef`, through "<hedef>.yeni" so
// a half-written file never takes the installed name. Nothing to do when the
// installed copy itself is running.
std::optional<Hata> kendiniKopyala(const std::string& calisan, const std::string& hedef);

}  // namespace tanzo
