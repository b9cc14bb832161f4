// The installed copy of the running executable.
#pragma once

#include "cekirdek/hata.h"

#include <optional>
#include <string>

namespace tanzo {

// Puts a copy of the running executable at `hedef`, through "<hedef>.yeni" so
// a half-written file never takes the installed name. Nothing to do when the
// installed copy itself is running.
std::optional<Hata> kendiniKopyala(const std::string& calisan, const std::string& hedef);

}  // namespace tanzo
