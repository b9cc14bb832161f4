// The launcher page: its template completed with the catalogue and the icons.
#pragma once

#include "cekirdek/katalog.h"
#include "cekirdek/sablon.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tanzo {

// The table as compact JSON that is safe inside a script element.
std::string katalogMetni(std::span<const uygulama> tablo);

// A lookup of embedded files by name.
using DosyaBul = std::function<std::optional<std::string_view>(std::string_view ad)>;

// An object literal: key → "data:image/png;base64,…" of "simge/<key>.png", in table order.
std::string simgeMetni(std::span<const uygulama> tablo, const DosyaBul& dosya);

// Standard Base64 with "=" padding.
std::string base64(std::string_view veri);

// The carried launcher page, completed.
std::string baslaticiSayfasi();

}  // namespace tanzo
