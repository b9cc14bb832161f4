// The product list in a folder that the shop's PCs share (a network share):
// the per-user setting that names the folder, its check, and the local copy of
// the list that answers while the folder cannot be reached. Every other data
// set stays in the per-user data folder.
#pragma once

#include "cekirdek/hata.h"
#include "local/veri.h"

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
// A chosen folder that holds no product list yet gets the per-user one (a
// guarded write under the folder's lock); one already there is kept.
std::optional<Hata> ortakKlasorKoy(std::string_view yol);

// The folder the data set `ad` lives in: the shared folder for the product
// list when one is set (reachable or not), else the per-user data folder.
std::string veriSetiKlasoru(std::string_view ad);

// Whether the data set lives in a shared folder.
bool ortakMi(std::string_view ad);

// The error kOrtakKlasorUlasilamiyor when the data set lives in a shared
// folder that cannot be reached now.
std::optional<Hata> ortakUlasilamiyorsa(std::string_view ad);

// The read answered while the shared folder is away: the local copy of the
// last good read or write of the list, with its time ("" and none when there
// is no good copy).
VeriOkumasi ortakKopyaOkumasi();

// After a good read or write of the shared list: the local copy holds that text
// now. A copy that cannot be written leaves the read or write as it went.
void ortakKopyayiTazele(std::string_view metin);

// A fingerprint check found the shared list unchanged: the copy, when it holds
// that text, is known to be current as of now.
void ortakKopyaGuncel(const std::string& ozet);

}  // namespace tanzo
