// The page of the program's own that a web application's window shows when its
// address cannot load: what failed, in Turkish, and a way back.
#pragma once

#include "platform/webview.h"

#include <string>
#include <string_view>

namespace tanzo {

// The reason as the user reads it.
std::string yuklemeHatasiMetni(YuklemeHatasi neden);

// The carried page completed with the application's name, the reason and the address.
std::string cevrimdisiSayfasi(std::string_view uygulamaAdi, std::string_view adres, YuklemeHatasi neden);

}  // namespace tanzo
