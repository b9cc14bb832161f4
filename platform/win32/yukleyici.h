// Finding the WebView2 runtime: "WebView2Loader.dll" from the system's library
// search when there is one, else our own locator in its place (the runtime's
// registration and its embedded browser DLL), so that a computer with the
// runtime but without a loader DLL still gets its windows.
#pragma once

#include "cekirdek/hata.h"
#include "platform/win32/webview2.h"

#include <string>

namespace tanzo::platform {

// Starts creating the environment of the installed runtime with `kullaniciVerisi`
// as user-data folder; the result arrives through `isleyici`. The HRESULT of the
// call, or an error text when no loader could be had.
Sonuc<HRESULT> ortamOlusturmayaBasla(const std::wstring& kullaniciVerisi,
                                     wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici);

// Whether the installed runtime is new enough for the full lock-down.
bool calismaZamaniYeniMi();

// The answer of the loader's version query in the program's terms: the version,
// "" when no runtime is installed, or an error naming the HRESULT.
Sonuc<std::string> surumSonucu(HRESULT sonuc, const wchar_t* surum);

// The runtime version that the runtime's registration gives, "" when none is installed.
std::string kayitliSurum();

}  // namespace tanzo::platform
