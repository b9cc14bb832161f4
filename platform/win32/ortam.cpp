// Environment and per-user folders.
#include "platform/platform.h"
#include "platform/win32/metin.h"
#include "platform/win32/surec.h"

#include <windows.h>

namespace tanzo::platform {

namespace {

// Drops every trailing separator, so "D:\a\\" becomes "D:\a", while a lone "\" stays.
std::string sondakiAyraciAt(std::string yol)
{
    // "C:\" keeps its separator: without it the text names the drive's current folder.
    while (yol.size() > 1 && yol.back() == '\\' && !(yol.size() == 3 && yol[1] == ':')) yol.pop_back();
    return yol;
}

}  // namespace

std::optional<std::string> ortam(const std::string& ad)
{
    const auto genisAd = u16(ad);
    if (!genisAd || genisAd->empty()) return std::nullopt;
    // A zero length alone does not tell an unset variable from other outcomes; clearing the error
    // first keeps an older code from being taken for this call's.
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetEnvironmentVariableW(genisAd->c_str(), nullptr, 0);
    if (n == 0) {
        if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        return std::string();
    }
    std::wstring deger(n, L'\0');
    n = GetEnvironmentVariableW(genisAd->c_str(), deger.data(), n);
    // The first call counts the terminator and the second does not: for "abc" they give 4 and 3,
    // and the resize drops the extra character.
    deger.resize(n);
    return dar(deger);
}

void ortamAyarla(const std::string& ad, const std::string& deger)
{
    const auto genisAd = u16(ad);
    const auto genisDeger = u16(deger);
    // An empty value sets the variable to empty text rather than removing it, and a NUL in either
    // text leaves the environment unchanged.
    if (genisAd && genisDeger) SetEnvironmentVariableW(genisAd->c_str(), genisDeger->c_str());
}

std::string profilKlasoru() { return sondakiAyraciAt(ortam("USERPROFILE").value_or("")); }

std::string yerelVarsayilan()
{
    const std::string profil = profilKlasoru();
    return profil.empty() ? "AppData\\Local" : profil + "\\AppData\\Local";
}

std::string calisanDosya()
{
    std::wstring yol(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, yol.data(), static_cast<DWORD>(yol.size()));
        if (n == 0) return "";
        // A cut-off path reports the full buffer size, so only a smaller result is complete;
        // otherwise the buffer grows from 260 to 520 and so on.
        if (n < yol.size()) {
            yol.resize(n);
            return dar(yol);
        }
        yol.resize(yol.size() * 2);
    }
}

std::string geciciKlasor()
{
    wchar_t yol[MAX_PATH + 2];
    const DWORD n = GetTempPathW(MAX_PATH + 2, yol);
    // A result beyond the buffer is the size needed, not a path length.
    if (n == 0 || n > MAX_PATH + 1) return "";
    return sondakiAyraciAt(dar(std::wstring_view(yol, n)));
}

}  // namespace tanzo::platform
