// The system's folder picker on Windows: the common file dialog picking folders.
#include "platform/platform.h"
#include "platform/win32/isleyici.h"
#include "platform/win32/metin.h"

#include <windows.h>
#include <shobjidl.h>

namespace tanzo::platform {

std::string klasorSec(Tutamac pencere, const std::string& baslik, const std::string& baslangic)
{
    wv2::Ref<IFileOpenDialog> secici;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(secici.yaz()))))
        return "";
    DWORD secenekler = 0;
    secici->GetOptions(&secenekler);
    // A folder of the file system, a share among them, not a library or a device.
    secici->SetOptions(secenekler | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    if (const auto genisBaslik = u16(baslik)) secici->SetTitle(genisBaslik->c_str());
    if (const auto genisBaslangic = u16(baslangic); genisBaslangic && !baslangic.empty()) {
        wv2::Ref<IShellItem> klasor;
        if (SUCCEEDED(SHCreateItemFromParsingName(genisBaslangic->c_str(), nullptr, IID_PPV_ARGS(klasor.yaz()))))
            secici->SetFolder(klasor.get());
    }
    // Cancelled, or no window could be shown.
    if (FAILED(secici->Show(static_cast<HWND>(pencere)))) return "";
    wv2::Ref<IShellItem> secilen;
    if (FAILED(secici->GetResult(secilen.yaz()))) return "";
    PWSTR yol = nullptr;
    if (FAILED(secilen->GetDisplayName(SIGDN_FILESYSPATH, &yol)) || !yol) return "";
    std::string sonuc = dar(yol);
    CoTaskMemFree(yol);
    return sonuc;
}

}  // namespace tanzo::platform
