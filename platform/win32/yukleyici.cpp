#include "platform/win32/yukleyici.h"

#include "cekirdek/gomulu.h"
#include "cekirdek/klasor.h"
#include "cekirdek/surum.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "platform/win32/metin.h"

#include <cstdio>

namespace tanzo::platform {

namespace {

constexpr const char* kYukleyiciAdi = "WebView2Loader.dll";

struct Yukleyici {
    decltype(&GetAvailableCoreWebView2BrowserVersionString) surumAl = nullptr;
    decltype(&CreateCoreWebView2EnvironmentWithOptions) ortamOlustur = nullptr;
    std::string hata;   // why there is no loader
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

// The carried copy, written to the user's own program folder. The file is held
// open without write sharing from the comparison with the carried bytes until
// it is loaded, so nothing can change it in between; a file that differs is
// written anew.
Sonuc<HMODULE> tasinanYukleyici()
{
    const auto tasinan = gomulu("webview2/WebView2Loader.dll");
    if (!tasinan) return Hata{"the executable carries no WebView2Loader.dll"};
    const std::string klasor = yolBirlestir({yerel(), "TANZO", "WebView2"});
    const std::string yol = yolBirlestir({klasor, kYukleyiciAdi});
    const std::wstring genisYol = genis(yol);
    for (int deneme = 0; deneme < 2; ++deneme) {
        const HANDLE dosya = CreateFileW(genisYol.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        if (dosya != INVALID_HANDLE_VALUE) {
            std::string icerik(tasinan->size() + 1, '\0');
            DWORD okunan = 0;
            const bool ayni = ReadFile(dosya, icerik.data(), static_cast<DWORD>(icerik.size()), &okunan, nullptr) &&
                              std::string_view(icerik.data(), okunan) == *tasinan;
            HMODULE modul = ayni ? LoadLibraryExW(genisYol.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH) : nullptr;
            const DWORD neden = GetLastError();
            CloseHandle(dosya);
            if (modul) return modul;
            if (ayni) return Hata{yol + ": " + sistemHatasi(neden)};
        }
        if (auto hata = klasorYap(klasor)) return *hata;
        if (auto hata = dosyaYaz(yol, *tasinan)) return *hata;
    }
    return Hata{yol + ": the written copy differs from the carried one"};
}

// Beside the executable only in our own installation folder, else from the
// system folder: never from the current folder or a downloads folder, where
// anyone may have left a DLL of that name. Else the carried copy.
Sonuc<HMODULE> yukleyiciDll()
{
    if (!kendiKlasorumuz().empty()) {
        const std::wstring yol = genis(yolBirlestir({kendiKlasorumuz(), kYukleyiciAdi}));
        if (const HMODULE dll = LoadLibraryExW(yol.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)) return dll;
    }
    if (const HMODULE dll = LoadLibraryExW(genis(kYukleyiciAdi).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        return dll;
    return tasinanYukleyici();
}

// Found and loaded once per process, and kept.
const Yukleyici& yukleyici()
{
    static const Yukleyici y = [] {
        Yukleyici sonuc;
        const auto dll = yukleyiciDll();
        if (!dll.basarili()) {
            sonuc.hata = "Unable to load WebView2Loader.dll: " + dll.hata().metin;
            return sonuc;
        }
        sonuc.surumAl = islevAl<decltype(sonuc.surumAl)>(dll.deger(), "GetAvailableCoreWebView2BrowserVersionString");
        sonuc.ortamOlustur =
            islevAl<decltype(sonuc.ortamOlustur)>(dll.deger(), "CreateCoreWebView2EnvironmentWithOptions");
        if (!sonuc.surumAl || !sonuc.ortamOlustur) {
            sonuc = {};
            sonuc.hata = "WebView2Loader.dll lacks its exports";
        }
        return sonuc;
    }();
    return y;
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

Sonuc<std::string> calismaZamaniSurumu()
{
    const Yukleyici& y = yukleyici();
    if (!y.surumAl) return Hata{y.hata};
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
                                     ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici)
{
    const Yukleyici& y = yukleyici();
    if (!y.ortamOlustur) return Hata{y.hata};
    return y.ortamOlustur(nullptr, kullaniciVerisi.c_str(), nullptr, isleyici);
}

}  // namespace tanzo::platform
