// A stand-in for the programs the product starts (powershell, cmd, rundll32,
// explorer): appends one JSON line describing how it was started to the file
// named by TANZO_KAYIT, then exits with the status in TANZO_CIKIS.
#include <nlohmann/json.hpp>
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* metin)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, metin, -1, nullptr, 0, nullptr, nullptr);
    std::string sonuc(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, metin, -1, sonuc.data(), n, nullptr, nullptr);
    return sonuc;
}

std::wstring ortam(const wchar_t* ad)
{
    wchar_t deger[1024];
    const DWORD n = GetEnvironmentVariableW(ad, deger, 1024);
    return n && n < 1024 ? std::wstring(deger, n) : std::wstring();
}

// The command line after the program's own token, as the program received it.
std::wstring kuyruk(const wchar_t* satir)
{
    const wchar_t* p = satir;
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"') ++p;
        if (*p) ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t') ++p;
    }
    while (*p == L' ' || *p == L'\t') ++p;
    return p;
}

}  // namespace

int main()
{
    nlohmann::json kayit;
    const wchar_t* satir = GetCommandLineW();
    kayit["kuyruk"] = utf8(kuyruk(satir).c_str());
    int n = 0;
    wchar_t** argv = CommandLineToArgvW(satir, &n);
    kayit["argv"] = nlohmann::json::array();
    for (int i = 1; i < n; ++i) kayit["argv"].push_back(utf8(argv[i]));
    LocalFree(argv);

    STARTUPINFOW bilgi{};
    GetStartupInfoW(&bilgi);
    kayit["gizli"] = (bilgi.dwFlags & STARTF_USESHOWWINDOW) && bilgi.wShowWindow == SW_HIDE;
    const HANDLE cikti = GetStdHandle(STD_OUTPUT_HANDLE);
    kayit["ciktiKarakterAygiti"] = cikti && cikti != INVALID_HANDLE_VALUE && GetFileType(cikti) == FILE_TYPE_CHAR;
    wchar_t klasor[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, klasor);
    kayit["klasor"] = utf8(klasor);

    const std::wstring dosya = ortam(L"TANZO_KAYIT");
    if (FILE* f = _wfopen(dosya.c_str(), L"ab")) {
        const std::string metin = kayit.dump() + "\n";
        std::fwrite(metin.data(), 1, metin.size(), f);
        std::fclose(f);
    }
    return _wtoi(ortam(L"TANZO_CIKIS").c_str());
}
