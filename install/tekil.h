// Installation offer and removal of a single-application build.
#pragma once

#include "app/katalog.h"

#include <optional>
#include <string>

namespace tanzo {

// Asks the user and installs; the installed copy's path when installation was done.
std::optional<std::string> kurulumTeklifi(const uygulama& giris, const std::string& baslik);

void tekilKaldir(const uygulama& giris, const std::string& baslik);

}  // namespace tanzo
