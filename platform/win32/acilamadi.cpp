/*
 * Turns the HRESULT of a failed web view start into the text the user sees. A missing runtime gets
 * the download address, a code listed in kNedenler its own cause, and any other code a general
 * sentence. The last two end with the code in hexadecimal.
 */
#include "platform/win32/acilamadi.h"

#include "cekirdek/ayarlar.h"

#include <cstdio>

namespace tanzo::platform {

namespace {

struct Neden {
    // Compared as a whole, so Win32 errors must be listed in their HRESULT form.
    HRESULT sonuc;
    const char* metin;
    bool veriKlasoru;   // the cause lies in the user-data folder
};

// The failures Microsoft names for making an environment or a controller.
const Neden kNedenler[] = {
    {HRESULT_FROM_WIN32(ERROR_INVALID_STATE),
     "WebView2 veri klasörü, başka ayarlarla ya da başka bir WebView2 sürümüyle açılmış bir pencere tarafından "
     "kullanılıyor. Açık TANZO pencerelerini kapatıp yeniden deneyin.",
     true},
    {E_ACCESSDENIED, "WebView2 veri klasörü oluşturulamıyor ya da kullanılamıyor: erişim izni yok.", true},
    {HRESULT_FROM_WIN32(ERROR_FILE_EXISTS), "WebView2 veri klasörü oluşturulamadı: aynı adda bir dosya zaten var.",
     true},
    {HRESULT_FROM_WIN32(ERROR_DISK_FULL),
     "Bilgisayarda çok sayıda eski WebView2 sürümü birikti ya da disk dolu. WebView2 kullanan açık programları "
     "kapatıp yeniden deneyin.",
     false},
    {HRESULT_FROM_WIN32(ERROR_PRODUCT_UNINSTALLED),
     "Kullanılan WebView2 çalışma zamanı sürümü kaldırılmış. Programı kapatıp yeniden açın.", false},
};

}  // namespace

std::string calismaZamaniYokMetni()
{
    return "Program penceresi açılamadı. Microsoft Edge WebView2 çalışma zamanı gerekli:\n" +
           std::string(ayar::webview2Adresi);
}

std::string acilamadiMetni(HRESULT sonuc, const std::string& veriKlasoru)
{
    // Must come before the general text, since this answer carries neither folder nor code.
    if (sonuc == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) return calismaZamaniYokMetni();
    // An unknown code keeps this row, and its true flag means the folder is named as well.
    Neden neden{sonuc, "WebView2 başlatılamadı.", true};
    for (const Neden& bilinen : kNedenler)
        if (bilinen.sonuc == sonuc) neden = bilinen;
    std::string metin = "Program penceresi açılamadı: " + std::string(neden.metin) + "\n\n";
    if (neden.veriKlasoru) metin += "Veri klasörü: " + veriKlasoru + "\n";
    char kod[32];
    // The text takes 21 characters and the terminator, so 32 bytes are enough; E_ACCESSDENIED ends
    // as 0x80070005.
    std::snprintf(kod, sizeof kod, "Hata kodu: 0x%08X", static_cast<unsigned>(sonuc));
    return metin + kod;
}

}  // namespace tanzo::platform
