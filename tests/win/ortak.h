// Helpers of the Win32 tests: Unix build paths as Wine sees them, temporary
// folders, and stand-in programs on the search path or in the system folder
// that record how they were started.
#pragma once

#include "platform/platform.h"
#include "platform/win32/metin.h"

#include <nlohmann/json.hpp>
#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include <string>
#include <vector>

namespace tanzo::test {

// A build path handed over by CMake: Wine shows the Unix root as drive Z:.
inline std::string winYolu(std::string yol)
{
    if (!yol.empty() && yol[0] == '/') yol = "Z:" + yol;
    for (char& c : yol)
        if (c == '/') c = '\\';
    return yol;
}

// A fresh folder under the temporary folder, removed with everything in it at the end.
class GeciciKlasor {
public:
    GeciciKlasor()
    {
        static int sira = 0;
        yol_ = platform::geciciKlasor() + "\\tanzo-test-" + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(++sira);
        CreateDirectoryW(platform::genis(yol_).c_str(), nullptr);
    }
    ~GeciciKlasor()
    {
        std::wstring cift = platform::genis(yol_) + L'\0';
        SHFILEOPSTRUCTW islem{};
        islem.wFunc = FO_DELETE;
        islem.pFrom = cift.c_str();
        islem.fFlags = FOF_NO_UI;
        SHFileOperationW(&islem);
    }
    const std::string& yol() const { return yol_; }

private:
    std::string yol_;
};

inline std::wstring sistemKlasoru()
{
    wchar_t klasor[MAX_PATH];
    const UINT n = GetSystemDirectoryW(klasor, MAX_PATH);
    return std::wstring(klasor, n < MAX_PATH ? n : 0);
}

inline std::wstring windowsKlasoru()
{
    wchar_t klasor[MAX_PATH];
    const UINT n = GetSystemWindowsDirectoryW(klasor, MAX_PATH);
    return std::wstring(klasor, n < MAX_PATH ? n : 0);
}

// Copies of the recording stand-in under the given program names, in a folder
// put at the front of PATH for the life of the object.
class Kaydediciler {
public:
    explicit Kaydediciler(const std::vector<std::string>& adlar, int cikisDurumu = 0)
    {
        for (const std::string& ad : adlar) {
            CopyFileW(platform::genis(winYolu(TANZO_KAYDEDICI)).c_str(),
                      platform::genis(klasor_.yol() + "\\" + ad + ".exe").c_str(), FALSE);
            // Windows' own programs are started from their system place only: there the
            // stand-in is what runs, and the copy in PATH is a planted one that never should.
            if (windowsunMu(ad)) sistemde(ad);
        }
        eskiYol_ = platform::ortam("PATH").value_or("");
        platform::ortamAyarla("PATH", klasor_.yol() + ";" + eskiYol_);
        platform::ortamAyarla("TANZO_KAYIT", kayitDosyasi());
        platform::ortamAyarla("TANZO_CIKIS", std::to_string(cikisDurumu));
    }
    ~Kaydediciler()
    {
        for (const std::wstring& yol : sistemdekiler_) {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kWineYuklemeSirasi, yol.substr(yol.rfind(L'\\') + 1).c_str());
            if (!MoveFileExW((yol + kAsilEki).c_str(), yol.c_str(), MOVEFILE_REPLACE_EXISTING))
                DeleteFileW(yol.c_str());
        }
        platform::ortamAyarla("PATH", eskiYol_);
        for (const wchar_t* ad : {L"TANZO_KAYIT", L"TANZO_CIKIS", L"TANZO_YURUT", L"TANZO_BOZ"})
            SetEnvironmentVariableW(ad, nullptr);
    }

    // From now on PowerShell scripts are carried out; a statement holding `boz` fails.
    void yurut(const std::string& boz = "")
    {
        platform::ortamAyarla("TANZO_YURUT", "1");
        if (boz.empty()) SetEnvironmentVariableW(L"TANZO_BOZ", nullptr);
        else platform::ortamAyarla("TANZO_BOZ", boz);
    }
    std::string kayitDosyasi() const { return klasor_.yol() + "\\kayit.jsonl"; }

    // Also puts the stand-in where Windows keeps the program `ad` (in the Wine
    // prefix), for programs that the product starts from there only. The original
    // waits beside it and is put back at the end; one that an interrupted run left
    // waiting there is kept as the original.
    void sistemde(const std::string& ad)
    {
        const std::wstring yol = platform::genis(sistemdekiYol(ad));
        if (std::find(sistemdekiler_.begin(), sistemdekiler_.end(), yol) != sistemdekiler_.end()) return;
        if (GetFileAttributesW((yol + kAsilEki).c_str()) == INVALID_FILE_ATTRIBUTES)
            MoveFileW(yol.c_str(), (yol + kAsilEki).c_str());
        CopyFileW(platform::genis(winYolu(TANZO_KAYDEDICI)).c_str(), yol.c_str(), FALSE);
        sistemdekiler_.push_back(yol);
        // Wine prefers its built-in programs of the system folder to a file put there.
        // Its own stub files elsewhere (a second explorer.exe) still load as built-in.
        RegSetKeyValueW(HKEY_CURRENT_USER, kWineYuklemeSirasi, (platform::genis(ad) + L".exe").c_str(), REG_SZ,
                        L"native,builtin", sizeof L"native,builtin");
    }
    static std::string sistemdekiYol(const std::string& ad)
    {
        if (ad == "explorer") return platform::dar(windowsKlasoru()) + "\\explorer.exe";
        if (ad == "powershell") return platform::dar(sistemKlasoru()) + "\\WindowsPowerShell\\v1.0\\powershell.exe";
        return platform::dar(sistemKlasoru()) + "\\" + ad + ".exe";
    }

    // One record per start, in order. Waits up to `bekleme` ms for `adet` of them
    // (the programs that are not waited for write theirs a little later).
    std::vector<nlohmann::json> kayitlar(std::size_t adet = 0, int bekleme = 10000) const
    {
        std::vector<nlohmann::json> sonuc;
        for (int gecen = 0;; gecen += 50) {
            sonuc.clear();
            if (FILE* f = _wfopen(platform::genis(kayitDosyasi()).c_str(), L"rb")) {
                char satir[65536];
                while (std::fgets(satir, sizeof satir, f)) sonuc.push_back(nlohmann::json::parse(satir));
                std::fclose(f);
            }
            if (sonuc.size() >= adet || gecen >= bekleme) return sonuc;
            Sleep(50);
        }
    }

private:
    static bool windowsunMu(const std::string& ad)
    {
        return ad == "powershell" || ad == "cmd" || ad == "explorer" || ad == "rundll32";
    }
    static constexpr const wchar_t* kAsilEki = L".tanzo-asil";
    static constexpr const wchar_t* kWineYuklemeSirasi = L"Software\\Wine\\DllOverrides";
    GeciciKlasor klasor_;
    std::string eskiYol_;
    std::vector<std::wstring> sistemdekiler_;
};

}  // namespace tanzo::test
