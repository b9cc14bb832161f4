// The permission table of the web view.
#pragma once

#include "platform/win32/webview2.h"

#include <string_view>

namespace tanzo::platform {

// Clipboard reading is granted without a prompt only to the program's own
// documents and to pages of the home domain (and its subdomains); every other
// request, and every other page, gets the web view's own default answer.
COREWEBVIEW2_PERMISSION_STATE izinDurumu(INT32 tur, std::string_view adres);

}  // namespace tanzo::platform
