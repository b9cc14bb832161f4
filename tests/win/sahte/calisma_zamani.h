// The stand-in runtime's one way in, shared by its two entry points (the
// runtime's own DLL and the loader DLL).
#pragma once

#include "platform/win32/webview2.h"

namespace sahte {

// Creates the environment; it arrives later through `isleyici` on this thread.
HRESULT ortamOlustur(const wchar_t* kullaniciVerisi, const char* giris,
                     tanzo::wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici);

// The version the stand-in answers as its own.
const wchar_t* surum();

}  // namespace sahte
