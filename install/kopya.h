// The installed copy of the running executable.
#pragma once

#include "cekirdek/hata.h"

#include <optional>
#include <string>

namespace tanzo {

// Puts a copy of the running executable at `hedef`, through "<hedef>.yeni" so
// a half-written file never takes the installed name, and the WebView2 loader
// the executable carries beside it. The executable is not copied when the
// installed copy itself is running.
std::optional<Hata> kendiniKopyala(const std::string& calisan, const std::string& hedef);

}  // namespace tanzo
