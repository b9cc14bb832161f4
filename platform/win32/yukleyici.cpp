#include "platform/win32/yukleyici.h"

#include "cekirdek/surum.h"
#include "platform/platform.h"
#include "platform/win32/metin.h"

#include <cstdio>
#include <optional>

namespace tanzo::platform {

namespace {

constexpr const wchar_t* kCalismaZamaniKimligi = L"{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";

struct Yukleyici {
    wv2::GetAvailableCoreWebView2BrowserVersionStringIslevi surumAl = nullptr;
    wv2::CreateCoreWebView2EnvironmentWithOptionsIslevi ortamOlustur = nullptr;
    std::string diskHatasi;   // why there is no loader DLL
};

template <class Islev>
Islev islevAl(HMODULE modul, const char* ad)
{
    return reinterpret_cast<Islev>(reinterpret_cast<void*>(GetProcAddress(modul, ad)));
}

std::string& kendiKlasorumuz()
{
    static std::string klasor;
    return klasor;
}

// Beside the executable only in our own installation folder, else only from
// the system folder: never from the current folder or a downloads folder, where
// anyone may have left a DLL of that name.
HMODULE yukleyiciDll()
{
    if (!kendiKlasorumuz().empty()) {
        const std::wstring yol = genis(kendiKlasorumuz() + "\\WebView2Loader.dll");
        if (const HMODULE dll = LoadLibraryExW(yol.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)) return dll;
    }
    return LoadLibraryExW(L"WebView2Loader.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Found and loaded once per process, and kept.
const Yukleyici& yukleyici()
{
    static const Yukleyici y = [] {
        Yukleyici sonuc;
        const HMODULE dll = yukleyiciDll();
        if (!dll) {
            sonuc.diskHatasi = sistemHatasi(GetLastError());
            return sonuc;
        }
        sonuc.surumAl = islevAl<wv2::GetAvailableCoreWebView2BrowserVersionStringIslevi>(
            dll, "GetAvailableCoreWebView2BrowserVersionString");
        sonuc.ortamOlustur = islevAl<wv2::CreateCoreWebView2EnvironmentWithOptionsIslevi>(
            dll, "CreateCoreWebView2EnvironmentWithOptions");
        if (!sonuc.surumAl || !sonuc.ortamOlustur) {
            sonuc = {};
            sonuc.diskHatasi = "WebView2Loader.dll lacks its exports";
        }
        return sonuc;
    }();
    return y;
}

std::optional<std::wstring> kayitDegeri(HKEY kok, const std::wstring& anahtar, const wchar_t* ad)
{
    DWORD boyut = 0;
    if (RegGetValueW(kok, anahtar.c_str(), ad, RRF_RT_REG_SZ, nullptr, nullptr, &boyut) != ERROR_SUCCESS) return {};
    std::wstring deger(boyut / sizeof(wchar_t), L'\0');
    if (RegGetValueW(kok, anahtar.c_str(), ad, RRF_RT_REG_SZ, nullptr, deger.data(), &boyut) != ERROR_SUCCESS)
        return {};
    deger.resize(wcsnlen(deger.c_str(), deger.size()));
    return deger;
}

// The runtime's registrations: per machine first, then per user.
struct KayitYeri {
    HKEY kok;
    const wchar_t* yol;
};
const KayitYeri kMakineIstemci{HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Microsoft\\EdgeUpdate\\Clients\\"};
const KayitYeri kMakineDurum{HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Microsoft\\EdgeUpdate\\ClientState\\"};
const KayitYeri kKullaniciIstemci{HKEY_CURRENT_USER, L"Software\\Microsoft\\EdgeUpdate\\Clients\\"};
const KayitYeri kKullaniciDurum{HKEY_CURRENT_USER, L"Software\\Microsoft\\EdgeUpdate\\ClientState\\"};

std::optional<std::wstring> kayittanOku(std::initializer_list<KayitYeri> yerler, const wchar_t* ad)
{
    for (const KayitYeri& yer : yerler)
        if (auto deger = kayitDegeri(yer.kok, std::wstring(yer.yol) + kCalismaZamaniKimligi, ad)) return deger;
    return std::nullopt;
}

bool surumGecerli(std::wstring_view surum)
{
    // Installed means a version above 0.0.0.0.
    return surum.find_first_of(L"123456789") != std::wstring_view::npos;
}

constexpr const wchar_t* kTarayiciDll = L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll";

// Without a folder in the registration: the folder a registered version is
// installed in, per machine under the 32-bit program files, per user (installs
// without administrator rights) under the user's local application data.
std::optional<std::wstring> olaganKlasor()
{
    const std::pair<KayitYeri, std::optional<std::string>> yerler[] = {
        {kMakineIstemci, ortam("ProgramFiles(x86)")},
        {kKullaniciIstemci, ortam("LOCALAPPDATA")},
    };
    for (const auto& [yer, taban] : yerler) {
        const auto surum = kayitDegeri(yer.kok, std::wstring(yer.yol) + kCalismaZamaniKimligi, L"pv");
        if (!surum || !surumGecerli(*surum) || !taban || taban->empty()) continue;
        std::wstring klasor = genis(*taban) + L"\\Microsoft\\EdgeWebView\\Application\\" + *surum;
        if (GetFileAttributesW((klasor + kTarayiciDll).c_str()) != INVALID_FILE_ATTRIBUTES) return klasor;
    }
    return std::nullopt;
}

// The runtime's embedded browser entry point; loaded once per process.
// The registration names the runtime folder (undocumented: kept to this one place).
Sonuc<wv2::CreateWebViewEnvironmentWithOptionsInternalIslevi> gomuluTarayici()
{
    static const Sonuc<wv2::CreateWebViewEnvironmentWithOptionsInternalIslevi> sonuc =
        []() -> Sonuc<wv2::CreateWebViewEnvironmentWithOptionsInternalIslevi> {
        std::optional<std::wstring> klasor =
            kayittanOku({kMakineDurum, kMakineIstemci, kKullaniciDurum, kKullaniciIstemci}, L"EBWebView");
        if (!klasor) klasor = olaganKlasor();
        if (!klasor) return Hata{"no WebView2 runtime is registered"};
        const std::wstring dll = *klasor + kTarayiciDll;
        const HMODULE modul = LoadLibraryExW(dll.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (!modul) return Hata{dar(dll) + ": " + sistemHatasi(GetLastError())};
        auto islev = islevAl<wv2::CreateWebViewEnvironmentWithOptionsInternalIslevi>(
            modul, "CreateWebViewEnvironmentWithOptionsInternal");
        if (!islev) return Hata{dar(dll) + " lacks CreateWebViewEnvironmentWithOptionsInternal"};
        return islev;
    }();
    return sonuc;
}

}  // namespace

void yukleyiciKlasoru(const std::string& klasor) { kendiKlasorumuz() = klasor; }

Sonuc<std::string> surumSonucu(HRESULT sonuc, const wchar_t* surum)
{
    if (sonuc == S_OK) return surum ? dar(surum) : std::string();
    if ((static_cast<unsigned>(sonuc) & 0xFFFF) == ERROR_FILE_NOT_FOUND) return std::string();
    char metin[80];
    std::snprintf(metin, sizeof metin, "GetAvailableCoreWebView2BrowserVersionString returned HRESULT 0x%X",
                  static_cast<unsigned>(sonuc));
    return Hata{metin};
}

std::string kayitliSurum()
{
    for (const KayitYeri& yer : {kMakineIstemci, kKullaniciIstemci}) {
        const auto surum = kayitDegeri(yer.kok, std::wstring(yer.yol) + kCalismaZamaniKimligi, L"pv");
        if (surum && surumGecerli(*surum)) return dar(*surum);
    }
    return "";
}

Sonuc<std::string> calismaZamaniSurumu()
{
    const Yukleyici& y = yukleyici();
    if (!y.surumAl) return kayitliSurum();
    wchar_t* surum = nullptr;
    const HRESULT sonuc = y.surumAl(nullptr, &surum);
    auto cevap = surumSonucu(sonuc, surum);
    CoTaskMemFree(surum);
    return cevap;
}

bool calismaZamaniYeniMi()
{
    const auto surum = calismaZamaniSurumu();
    return surum.basarili() && surumYeniMi(surum.deger());
}

Sonuc<HRESULT> ortamOlusturmayaBasla(const std::wstring& kullaniciVerisi,
                                     wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici)
{
    const Yukleyici& y = yukleyici();
    if (y.ortamOlustur) return y.ortamOlustur(nullptr, kullaniciVerisi.c_str(), nullptr, isleyici);
    const auto tarayici = gomuluTarayici();
    if (!tarayici.basarili())
        return Hata{"Unable to load WebView2Loader.dll from disk: " + y.diskHatasi +
                    " -- or from memory: " + tarayici.hata().metin};
    // 1: as the loader calls it; 0: the installed (evergreen) runtime.
    return tarayici.deger()(TRUE, 0, kullaniciVerisi.c_str(), nullptr, isleyici);
}

}  // namespace tanzo::platform
