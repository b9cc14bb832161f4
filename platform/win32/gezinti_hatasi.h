// Failures of the network among WebView2's navigation errors; a certificate, a
// cancelled navigation or a server's error page is none of them.
#pragma once

#include "platform/webview.h"
#include "platform/win32/webview2.h"

#include <optional>

namespace tanzo::platform {

std::optional<YuklemeHatasi> yuklemeHatasi(COREWEBVIEW2_WEB_ERROR_STATUS durum);

}  // namespace tanzo::platform
