// The settings every web view of the program gets: context menus, developer
// tools and the desktop lock-down.
#pragma once

#include "platform/webview.h"
#include "platform/win32/webview2.h"

namespace tanzo::platform {

// The first failed required step, or nothing; lock-down failures are not reported.
struct AyarHatasi {
    const char* adim = nullptr;
    HRESULT sonuc = S_OK;
};
AyarHatasi gorunumuAyarla(ICoreWebView2* gorunum, const PencereSecenekleri& secenekler);

}  // namespace tanzo::platform
