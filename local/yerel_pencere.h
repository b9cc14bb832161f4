// The window of an offline program (label program or kiosk).
#pragma once

#include "cekirdek/katalog.h"
#include "window/pencere.h"

#include <string>
#include <string_view>

namespace tanzo {

// The carried page for the key ("kuvil": the kiosk, any other key: the label
// program) with the shared library in place of its first "<!--ORTAK-->".
std::string yerelBelge(std::string_view anahtar);

// The window's arguments; its extra step adds the data bindings, loads the
// document and, for the kiosk, switches to full screen shortly after.
PencereArgumanlari yerelPencereArgumanlari(const uygulama& giris, const std::string& baslik);

// Opens the window and returns when it has closed.
void yerelPencere(const uygulama& giris, const std::string& baslik);

}  // namespace tanzo
