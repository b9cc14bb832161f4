/*
 * Turns a program name and a command line into a running Windows process. The name is first
 * resolved to an existing file, then CreateProcessW gets that path both as the image and, quoted,
 * as the first word of the command line. Opening an address, showing a file and the delayed folder
 * removal are built on that one start routine; they take their programs from the Windows folders
 * by full path and do not wait for them to finish.
 */
#include "platform/win32/surec.h"

#include "cekirdek/harf.h"
#include "cekirdek/klasor.h"
#include "platform/kurulum_betik.h"
#include "platform/platform.h"
#include "platform/win32/arguman.h"
#include "platform/win32/metin.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tanzo::platform {

namespace {

// Empty pieces are dropped, so "a;;b;" gives "a" and "b". When no separator is left, std::min
// turns npos into the text's length; the last piece ends there and the next start lies past the
// end, which stops the loop.
std::vector<std::wstring> parcala(const std::wstring& metin, wchar_t ayrac)
{
    std::vector<std::wstring> parcalar;
    std::size_t bas = 0;
    while (bas <= metin.size()) {
        const std::size_t son = std::min(metin.find(ayrac, bas), metin.size());
        if (son > bas) parcalar.push_back(metin.substr(bas, son - bas));
        bas = son + 1;
    }
    return parcalar;
}

bool dosyaMi(const std::wstring& yol)
{
    const DWORD nitelik = GetFileAttributesW(yol.c_str());
    return nitelik != INVALID_FILE_ATTRIBUTES && !(nitelik & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring ortamGenis(const wchar_t* ad)
{
    // With no buffer the call returns the size including the closing NUL; the second call returns
    // the length without it, so the resize cuts that NUL off. An unset variable gives 0 and so an
    // empty text.
    const DWORD n = GetEnvironmentVariableW(ad, nullptr, 0);
    if (n == 0) return {};
    std::wstring deger(n, L'\0');
    deger.resize(GetEnvironmentVariableW(ad, deger.data(), n));
    return deger;
}

std::string klasordeki(UINT (WINAPI* klasorAl)(LPWSTR, UINT), std::wstring_view gorece)
{
    wchar_t klasor[MAX_PATH];
    const UINT n = klasorAl(klasor, MAX_PATH);
    // A buffer that is too small is reported as the size needed, not as 0, so both ends are
    // checked.
    if (n == 0 || n >= MAX_PATH) return "";
    return dar(std::wstring(klasor, n) + L"\\" + std::wstring(gorece));
}

// The last dot counts only when no separator follows it: "v1.0\tool" has no ending,
// "v1.0\tool.exe" has one.
bool uzantisiVar(std::wstring_view ad)
{
    const auto nokta = ad.find_last_of(L'.');
    return nokta != std::wstring_view::npos && ad.find_first_of(L"\\/", nokta) == std::wstring_view::npos;
}

}  // namespace

std::string sistemProgrami(std::wstring_view gorece) { return klasordeki(GetSystemDirectoryW, gorece); }

std::string windowsProgrami(std::wstring_view gorece) { return klasordeki(GetSystemWindowsDirectoryW, gorece); }

std::optional<std::wstring> programBul(std::wstring_view ad)
{
    // An empty name would otherwise match a file called just ".exe" in a PATH folder.
    if (ad.empty()) return std::nullopt;
    std::vector<std::wstring> uzantilar = parcala(ortamGenis(L"PATHEXT"), L';');
    if (uzantilar.empty()) uzantilar = {L".com", L".exe", L".bat", L".cmd"};
    std::vector<std::wstring> adaylar;
    // A name with an ending is tried as written first, then with each ending added, as in "a.b",
    // "a.b.com", "a.b.exe".
    if (uzantisiVar(ad)) adaylar.emplace_back(ad);
    for (const std::wstring& uzanti : uzantilar) adaylar.push_back(std::wstring(ad) + uzanti);

    // Every candidate is tried in one folder before the next folder is looked at, so PATH order
    // outranks the order of the endings.
    auto ilkVarolan = [&](const std::wstring& klasor) -> std::optional<std::wstring> {
        for (const std::wstring& aday : adaylar) {
            std::wstring yol = klasor.empty() ? aday : klasor + (klasor.back() == L'\\' ? L"" : L"\\") + aday;
            if (dosyaMi(yol)) return yol;
        }
        return std::nullopt;
    };
    if (ad.find_first_of(L"\\/:") != std::wstring_view::npos) return ilkVarolan(L"");
    for (std::wstring klasor : parcala(ortamGenis(L"PATH"), L';')) {
        // PATH entries may be quoted. The size check keeps a lone quote from counting as both the
        // opening and the closing one.
        if (klasor.size() >= 2 && klasor.front() == L'"' && klasor.back() == L'"')
            klasor = klasor.substr(1, klasor.size() - 2);
        // An entry of just two quotes is empty by now; searching it would test the bare name
        // against the current folder.
        if (klasor.empty()) continue;
        if (auto yol = ilkVarolan(klasor)) return yol;
    }
    return std::nullopt;
}

Sonuc<UniqueHandle> surecBaslat(const std::string& program, const std::wstring& argumanlar, Gosterim gosterim,
                           const wchar_t* klasor)
{
    const auto ad = u16(program);
    if (!ad) return Hata{"program adında NUL karakteri var"};
    const auto yol = programBul(*ad);
    if (!yol) {
        const bool tamYol = ad->find_first_of(L"\\/:") != std::wstring::npos;
        return Hata{"\"" + program + (tamYol ? "\" bulunamadı" : "\" arama yolunda (PATH) bulunamadı")};
    }

    // argv[0] never takes backslash escapes, so plain quotes are exact for a path.
    std::wstring satir = L"\"" + *yol + L"\"";
    if (!argumanlar.empty()) satir += L" " + argumanlar;

    STARTUPINFOW bilgi{};
    bilgi.cb = sizeof bilgi;
    DWORD bayraklar = CREATE_UNICODE_ENVIRONMENT;
    UniqueHandle bos;
    if (gosterim == Gosterim::Gizli) {
        // The null device handle must be inheritable, or the child could not use it as its
        // standard handles.
        SECURITY_ATTRIBUTES miras{sizeof miras, nullptr, TRUE};
        bos.reset(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &miras,
                              OPEN_EXISTING, 0, nullptr));
        if (bos.get() == INVALID_HANDLE_VALUE) {
            // A failed open gives INVALID_HANDLE_VALUE, which is not null, so the owner would call
            // CloseHandle on it; it is let go first.
            bos.release();
            return Hata{"\"" + program + "\" başlatılamadı: " + sistemHatasi(GetLastError())};
        }
        bilgi.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
        bilgi.wShowWindow = SW_HIDE;
        bilgi.hStdInput = bilgi.hStdOutput = bilgi.hStdError = bos.get();
        bayraklar |= CREATE_NO_WINDOW;
    }
    PROCESS_INFORMATION surec{};
    // CreateProcessW may write into the command line, hence the mutable buffer. Handles are
    // inherited only for a hidden start, which needs the null device; an ordinary start passes
    // none of this process's handles on.
    if (!CreateProcessW(yol->c_str(), satir.data(), nullptr, nullptr, gosterim == Gosterim::Gizli, bayraklar,
                        nullptr, klasor, &bilgi, &surec))
        return Hata{"\"" + program + "\" başlatılamadı: " + sistemHatasi(GetLastError())};
    // Closing a handle does not stop what it refers to. The caller owns the process handle and can
    // wait on it or drop it.
    CloseHandle(surec.hThread);
    return UniqueHandle(surec.hProcess);
}

bool baslat(const std::string& program, const std::vector<std::string>& argumanlar)
{
    std::vector<std::wstring> genisler;
    for (const std::string& arguman : argumanlar) {
        auto g = u16(arguman);
        if (!g) return false;
        genisler.push_back(std::move(*g));
    }
    // True means only that the process started: its handle is closed at once and its exit code is
    // never seen.
    return surecBaslat(program, argumanSatiri(genisler), Gosterim::Olagan).basarili();
}

void adresAc(const std::string& adres)
{
    // rundll32 hands the handler the rest of its command line as it stands, quotes
    // included: the address goes there unquoted, so one that a blank or a quote
    // would change is not opened.
    if (adres.empty() || denetimKarakteriVar(adres) || adres.find_first_of(" \"") != std::string::npos) {
        std::fprintf(stderr, "adres açılmadı, komut satırına uygun değil: %s\n", adres.c_str());
        return;
    }
    const std::string rundll32 = sistemProgrami(L"rundll32.exe");
    if (rundll32.empty()) return;
    surecBaslat(rundll32, L"url.dll,FileProtocolHandler " + genis(adres), Gosterim::Olagan);
}

void dosyaGoster(const std::string& yol)
{
    if (const std::string explorer = windowsProgrami(L"explorer.exe"); !explorer.empty())
        baslat(explorer, {"/select,", yol});
}

void gecikmeliKlasorSil(const std::string& klasor)
{
    // cmd expands %NAME% even between quotes, and a quote or a line break would
    // end the path early: such a folder is left in place rather than risk removing another.
    if (klasor.empty() || denetimKarakteriVar(klasor) || klasor.find_first_of("%\"") != std::string::npos) {
        std::fprintf(stderr, "gecikmeli silme yapılmadı, klasör adı komuta uygun değil: %s\n", klasor.c_str());
        return;
    }
    // The interpreter must not start inside the folder: its current folder would keep it from being removed.
    const std::string cmd = sistemProgrami(L"cmd.exe");
    if (cmd.empty()) return;
    const std::wstring sistem = genis(ustKlasor(cmd));
    // Nothing waits for cmd here, so it can go on after this process has ended.
    surecBaslat(cmd, genis("/C " + gecikmeliSilmeKomutu(klasor)), Gosterim::Gizli, sistem.c_str());
}

}  // namespace tanzo::platform
