// The stand-in's WebView2Loader.dll: the documented loader exports.
#include "tests/win/sahte/calisma_zamani.h"
#include "tests/win/sahte/nesne.h"

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE GetAvailableCoreWebView2BrowserVersionString(
    PCWSTR, LPWSTR* surum)
{
    if (!surum) return E_POINTER;
    *surum = sahte::gorevBellegi(sahte::surum());
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE CreateCoreWebView2EnvironmentWithOptions(
    PCWSTR tarayiciKlasoru, PCWSTR kullaniciVerisi, IUnknown* secenekler,
    tanzo::wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici)
{
    // Recorded before the environment is made, so the call is logged whatever ortamOlustur
    // returns; the options object is noted only as given or null.
    sahte::kaydet({{"olay", "yukleyici"},
                   {"tarayiciKlasoru", sahte::utf8(tarayiciKlasoru)},
                   {"secenekler", secenekler != nullptr}});
    return sahte::ortamOlustur(kullaniciVerisi, "yukleyici", isleyici);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD neden, LPVOID)
{
    // Runs on process exit and on FreeLibrary alike, since the reserved argument that tells them
    // apart is ignored.
    if (neden == DLL_PROCESS_DETACH) sahte::sonKayit();
    return TRUE;
}
