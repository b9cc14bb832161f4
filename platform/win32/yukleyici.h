// Microsoft's WebView2 loader, "WebView2Loader.dll": the one beside the
// installed executable or in the system folder, else the copy the executable
// carries. Only its two documented exports are used.
#pragma once

#include "cekirdek/hata.h"
#include "platform/win32/webview2.h"

#include <string>

namespace tanzo::platform {

// Starts creating the environment of the installed runtime with `kullaniciVerisi`
// as user-data folder; the result arrives through `isleyici`. The HRESULT of the
// call, or an error text when no loader could be had.
Sonuc<HRESULT> ortamOlusturmayaBasla(const std::wstring& kullaniciVerisi,
                                     ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici);

// Whether the installed runtime is new enough for the full lock-down.
bool calismaZamaniYeniMi();

// The answer of the loader's version query in the program's terms: the version,
// "" when no runtime is installed, or an error naming the HRESULT.
Sonuc<std::string> surumSonucu(HRESULT sonuc, const wchar_t* surum);

}  // namespace tanzo::platform
