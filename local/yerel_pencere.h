// The window of an offline program (label program or kiosk).
#pragma once

#include "app/katalog.h"

#include <string>

namespace tanzo {

void yerelPencere(const uygulama& giris, const std::string& baslik);

}  // namespace tanzo
