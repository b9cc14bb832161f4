// The product list in a folder that the shop's PCs share (a network share):
// the per-user setting that names the folder and its check.
#pragma once

#include "cekirdek/hata.h"

#include <optional>
#include <string>
#include <string_view>

namespace tanzo {

// What the store answers for the product list while its shared folder is away.
inline constexpr std::string_view kOrtakKlasorUlasilamiyor = "ortak ürün listesi klasörüne ulaşılamıyor";

// The setting "Ortak ürün listesi klasörü" as stored ("" for the per-user data folder).
std::string ortakKlasor();

// Whether a folder can be used now: it exists, is a folder and can be listed.
bool klasorUlasilir(const std::string& klasor);

// Why the folder cannot hold the shared list, in Turkish naming it: the path is
// not absolute, the folder is missing, is a file, cannot be listed, or refuses a
// test write (written, renamed over, read back, removed); nothing when it can.
std::optional<Hata> ortakKlasorDenetle(std::string_view yol);

// Checks and stores the setting; "" goes back to the per-user data folder.
std::optional<Hata> ortakKlasorKoy(std::string_view yol);

}  // namespace tanzo
