// The dark title bar and the window's icons from its key.
#include "cekirdek/gomulu.h"
#include "cekirdek/klasor.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "platform/win32/metin.h"
#include "platform/win32/surec.h"

#include <windows.h>

namespace tanzo::platform {

namespace {

constexpr DWORD kKoyuKip = 20;            // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr DWORD kEskiKoyuKip = 19;        // the same switch on Windows 10 before 20H1
constexpr DWORD kBaslikRengi = 35;        // DWMWA_CAPTION_COLOR
constexpr DWORD kBaslikYaziRengi = 36;    // DWMWA_TEXT_COLOR

bool dosyaVar(const std::wstring& yol) { return GetFileAttributesW(yol.c_str()) != INVALID_FILE_ATTRIBUTES; }

void dosyaYaz(const std::wstring& yol, std::string_view bayt)
{
    // CREATE_ALWAYS empties an older file of the same name first.
    UniqueHandle dosya(CreateFileW(yol.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // CreateFileW reports failure with this value and not with null; release() keeps the wrapper
    // from closing something that is not a handle.
    if (dosya.get() == INVALID_HANDLE_VALUE) {
        dosya.release();
        return;
    }
    DWORD yazilan = 0;
    WriteFile(dosya.get(), bayt.data(), static_cast<DWORD>(bayt.size()), &yazilan, nullptr);
}

// The installed icon, else the embedded one written to the temporary folder; nothing without either.
std::optional<std::wstring> simgeYolu(const std::string& anahtar)
{
    const std::wstring kurulu = genis(yolBirlestir({kurulumKlasoru(), "simge", anahtar + ".ico"}));
    if (dosyaVar(kurulu)) return kurulu;
    const auto gomuluSimge = gomulu("simge/" + anahtar + ".ico");
    if (!gomuluSimge) return std::nullopt;
    const std::wstring gecici = genis(yolBirlestir({geciciKlasor(), "tanzo-" + anahtar + ".ico"}));
    // Written anew on each call, so a file left by an earlier run does not decide the icon. A
    // failed write is not reported: the path is returned all the same, and the loading decides.
    dosyaYaz(gecici, *gomuluSimge);
    return gecici;
}

void simgeYukle(HWND pencere, const std::wstring& yol, int boyut, WPARAM tur)
{
    // When the file cannot be loaded, the window keeps the icon it has.
    if (HANDLE simge = LoadImageW(nullptr, yol.c_str(), IMAGE_ICON, boyut, boyut, LR_LOADFROMFILE))
        SendMessageW(pencere, WM_SETICON, tur, reinterpret_cast<LPARAM>(simge));
}

}  // namespace

void koyuBaslik(Tutamac pencere)
{
    using Islev = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    // Looked up once per process. The library is never freed, so the pointer stays valid; without
    // the function the title bar keeps its usual look.
    static const auto ayarla = [] {
        const HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
        return dwm ? reinterpret_cast<Islev>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmSetWindowAttribute")))
                   : nullptr;
    }();
    if (!ayarla) return;
    const HWND h = static_cast<HWND>(pencere);
    // Colours are laid out as 0x00BBGGRR: 0x0020110B is red 11, green 17, blue 32, and 0x00F5EBE6
    // is red 230, green 235, blue 245.
    const DWORD acik = 1, baslik = 0x0020110B, yazi = 0x00F5EBE6;
    // A system that does not know an attribute refuses only that call.
    ayarla(h, kKoyuKip, &acik, sizeof acik);
    ayarla(h, kEskiKoyuKip, &acik, sizeof acik);
    ayarla(h, kBaslikRengi, &baslik, sizeof baslik);
    ayarla(h, kBaslikYaziRengi, &yazi, sizeof yazi);
}

void simgeAta(Tutamac pencere, const std::string& anahtar)
{
    const auto yol = simgeYolu(anahtar);
    if (!yol) return;
    // The large icon serves places such as Alt+Tab, the small one the title bar. Each is loaded
    // from the same file at its own size.
    simgeYukle(static_cast<HWND>(pencere), *yol, 256, ICON_BIG);
    simgeYukle(static_cast<HWND>(pencere), *yol, 32, ICON_SMALL);
}

}  // namespace tanzo::platform
