// Windows: the installation plan as the PowerShell scripts of install/betik.h,
// run hidden through `ps`; the folders as the shell knows them.
#include "platform/kurulum.h"

#include "cekirdek/klasor.h"
#include "platform/dosya.h"
#include "platform/kurulum_betik.h"
#include "platform/platform.h"
#include "platform/win32/isleyici.h"
#include "platform/win32/metin.h"
#include "platform/win32/ps.h"

#include <windows.h>

#include <objbase.h>
#include <propsys.h>
#include <shlobj.h>

#include <cstdio>

namespace tanzo::platform {

namespace {

// System.AppUserModel.ID.
constexpr PROPERTYKEY kUygulamaKimligi = {
    {0x9F4C2855, 0x9F79, 0x4B39, {0xA8, 0xD0, 0xE1, 0xD4, 0x2D, 0xE1, 0xD5, 0xF3}}, 5};

// A redirected or OneDrive desktop, or one named in the display language: only the shell knows where.
std::optional<std::string> bilinenKlasor(REFKNOWNFOLDERID kimlik)
{
    PWSTR yol = nullptr;
    std::optional<std::string> sonuc;
    if (SUCCEEDED(SHGetKnownFolderPath(kimlik, KF_FLAG_DEFAULT, nullptr, &yol)) && yol && *yol) sonuc = dar(yol);
    CoTaskMemFree(yol);
    return sonuc;
}

// Gives the shortcut file the taskbar identity of the windows it opens, so a
// pinned shortcut and its window share one taskbar button.
HRESULT kimlikYaz(const std::wstring& dosya, const std::wstring& kimlik)
{
    wv2::Ref<IShellLinkW> baglanti;
    wv2::Ref<IPersistFile> kalici;
    wv2::Ref<IPropertyStore> ozellikler;
    HRESULT sonuc = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(baglanti.yaz()));
    if (SUCCEEDED(sonuc)) sonuc = baglanti->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(kalici.yaz()));
    if (SUCCEEDED(sonuc)) sonuc = kalici->Load(dosya.c_str(), STGM_READWRITE);
    if (SUCCEEDED(sonuc))
        sonuc = baglanti->QueryInterface(IID_IPropertyStore, reinterpret_cast<void**>(ozellikler.yaz()));
    PROPVARIANT deger{};
    deger.vt = VT_LPWSTR;
    deger.pwszVal = const_cast<wchar_t*>(kimlik.c_str());   // SetValue copies it
    if (SUCCEEDED(sonuc)) sonuc = ozellikler->SetValue(kUygulamaKimligi, deger);
    if (SUCCEEDED(sonuc)) sonuc = ozellikler->Commit();
    if (SUCCEEDED(sonuc)) sonuc = kalici->Save(dosya.c_str(), TRUE);
    return sonuc;
}

// The shortcuts work without their identity: a failure is only reported on the diagnostic stream.
void kimlikleriYaz(const std::vector<Kisayol>& kisayollar)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (const Kisayol& k : kisayollar) {
        const std::string dosya = lnkYolu(k.klasor, k.ad);
        if (!fileVar(dosya)) continue;
        if (const HRESULT sonuc = kimlikYaz(genis(dosya), genis(k.kimlik)); FAILED(sonuc))
            std::fprintf(stderr, "kısayol kimliği yazılamadı (0x%08lX): %s\n", static_cast<unsigned long>(sonuc),
                         dosya.c_str());
    }
    if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace

const KurulumYerleri& kurulumYerleri()
{
    static const KurulumYerleri yerler{
        .kisayollarEklenir = "Başlat menüsü › TANZO klasörüne ve masaüstüne kısayol eklenir",
        .kaldirilabilir = "Denetim Masası › Programlar'dan kaldırılabilir",
        .kisayoldanAcilir = "Masaüstündeki ve Başlat menüsündeki kısayoldan açabilirsiniz.",
        .menudeKisayollarVar = "Başlat menüsü › TANZO klasöründe her uygulamanın kendi kısayolu var.",
        .kurunca = "Programı kurarak Başlat menüsüne ve masaüstüne kısayolları ekleyin.",
    };
    return yerler;
}

std::string baslatKlasoru()
{
    if (auto programlar = bilinenKlasor(FOLDERID_Programs)) return yolBirlestir({*programlar, "TANZO"});
    return yolBirlestir({ortam("APPDATA").value_or(""), "Microsoft", "Windows", "Start Menu", "Programs", "TANZO"});
}

std::string masaustu()
{
    if (auto masaustu = bilinenKlasor(FOLDERID_Desktop)) return *masaustu;
    return yolBirlestir({ortam("USERPROFILE").value_or(""), "Desktop"});
}

std::string kisayolDosyasi(const std::string& klasor, const std::string& ad) { return lnkYolu(klasor, ad); }

std::optional<Hata> kisayollarYap(const std::vector<Kisayol>& kisayollar)
{
    auto hata = ps(kisayolBetigi(kisayollar));
    // Also after a failed run: the shortcuts made before it stay and should group right.
    kimlikleriYaz(kisayollar);
    return hata;
}

std::optional<Hata> kaldirmaKaydiYaz(const KaldirmaKaydi& kayit) { return ps(kaldirmaKaydiBetigi(kayit)); }

void kaldirmaKaydiSil(const std::string& ad) { ps(kayitSilmeBetigi(ad)); }

}  // namespace tanzo::platform
