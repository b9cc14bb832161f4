// The stand-in's EmbeddedBrowserWebView.dll: the entry point that Microsoft's
// WebView2Loader.dll calls (see docs/webview2-yukleyici.md).
#include "tests/win/sahte/calisma_zamani.h"
#include "tests/win/sahte/nesne.h"

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE CreateWebViewEnvironmentWithOptionsInternal(
    bool ozelYukleyici, INT32 calismaZamaniTuru, PCWSTR kullaniciVerisi, IUnknown* secenekler,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici)
{
    sahte::kaydet({{"olay", "ic"},
                   {"ozelYukleyici", ozelYukleyici},
                   {"tur", calismaZamaniTuru},
                   {"secenekler", secenekler != nullptr}});
    return sahte::ortamOlustur(kullaniciVerisi, isleyici);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD neden, LPVOID)
{
    if (neden == DLL_PROCESS_DETACH) sahte::sonKayit();
    return TRUE;
}
