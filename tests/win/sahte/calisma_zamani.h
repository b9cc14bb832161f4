// The stand-in runtime's way in, behind the entry point that Microsoft's loader calls.
#pragma once

#include "platform/win32/webview2.h"

namespace sahte {

// Creates the environment; it arrives later through `isleyici` on this thread.
HRESULT ortamOlustur(const wchar_t* kullaniciVerisi, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici);

}  // namespace sahte
