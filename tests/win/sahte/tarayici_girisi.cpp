// The stand-in's EmbeddedBrowserWebView.dll: the runtime's own entry point.
#include "tests/win/sahte/calisma_zamani.h"
#include "tests/win/sahte/nesne.h"

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE CreateWebViewEnvironmentWithOptionsInternal(
    BOOL, INT32 calismaZamaniTuru, PCWSTR kullaniciVerisi, IUnknown* secenekler,
    tanzo::wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici)
{
    sahte::kaydet({{"olay", "ic"}, {"tur", calismaZamaniTuru}, {"secenekler", secenekler != nullptr}});
    return sahte::ortamOlustur(kullaniciVerisi, "tarayici", isleyici);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD neden, LPVOID)
{
    if (neden == DLL_PROCESS_DETACH) sahte::sonKayit();
    return TRUE;
}
