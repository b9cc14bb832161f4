// The stand-in's EmbeddedBrowserWebView.dll: the entry point that Microsoft's
// WebView2Loader.dll calls (see docs/webview2-yukleyici.md).
#include "tests/win/sahte/calisma_zamani.h"
#include "tests/win/sahte/nesne.h"

namespace {

// The browser arguments in the options the loader hands over; null without options.
nlohmann::json secenekArgumanlari(IUnknown* secenekler)
{
    if (!secenekler) return nullptr;
    ICoreWebView2EnvironmentOptions* ayarlar = nullptr;
    // A failure is recorded as text, so it stays distinct from the null that means no options were
    // passed.
    if (FAILED(secenekler->QueryInterface(__uuidof(ICoreWebView2EnvironmentOptions), reinterpret_cast<void**>(&ayarlar))))
        return "arayuz yok";
    LPWSTR argumanlar = nullptr;
    const HRESULT sonuc = ayarlar->get_AdditionalBrowserArguments(&argumanlar);
    ayarlar->Release();
    // A null text from a successful call becomes an empty string, while a failed call gives
    // okunamadi.
    nlohmann::json deger = SUCCEEDED(sonuc) ? nlohmann::json(sahte::utf8(argumanlar)) : nlohmann::json("okunamadi");
    // Freed only after the copy into deger; CoTaskMemFree accepts null.
    CoTaskMemFree(argumanlar);
    return deger;
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE CreateWebViewEnvironmentWithOptionsInternal(
    bool ozelYukleyici, INT32 calismaZamaniTuru, PCWSTR kullaniciVerisi, IUnknown* secenekler,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici)
{
    // Recorded before the environment is requested, so the arguments are kept even if ortamOlustur
    // fails.
    sahte::kaydet({{"olay", "ic"},
                   {"ozelYukleyici", ozelYukleyici},
                   {"tur", calismaZamaniTuru},
                   {"secenekler", secenekler != nullptr},
                   {"argumanlar", secenekArgumanlari(secenekler)}});
    return sahte::ortamOlustur(kullaniciVerisi, isleyici);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD neden, LPVOID)
{
    // Runs on unloading and at a normal process exit; objects still held then appear in the last
    // record.
    if (neden == DLL_PROCESS_DETACH) sahte::sonKayit();
    return TRUE;
}
