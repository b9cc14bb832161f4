// A stand-in for the programs the product starts (powershell, cmd, rundll32,
// explorer): appends one JSON line describing how it was started, and from
// where, to the file named by TANZO_KAYIT, then exits with the status in TANZO_CIKIS.
//
// With TANZO_YURUT set, a "-Command" script is also carried out, as far as the
// installation's own statements go (Wine has no PowerShell): shortcuts through
// the shell's link object, uninstall entries in the registry. A statement that
// holds the text of TANZO_BOZ fails, so that every failure order can be tried.
// Errors follow PowerShell: without "$ErrorActionPreference='Stop'" the script
// goes on and the exit status is that of its last statement; with it the
// first error ends the script with status 1 ("trap{exit 1}" makes the same).
#include <nlohmann/json.hpp>
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// --- the installation's PowerShell, as far as it goes ----------------------

// PowerShell ends a single-quoted string at the typographic single quotes too.
bool tekTirnak(wchar_t c) { return c == L'\'' || (c >= 0x2018 && c <= 0x201B); }

// Statements split at ";" outside single-quoted strings.
std::vector<std::wstring> ifadeler(const std::wstring& betik)
{
    std::vector<std::wstring> sonuc;
    std::wstring ifade;
    bool tirnakta = false;
    for (wchar_t c : betik) {
        if (tekTirnak(c)) tirnakta = !tirnakta;   // a doubled quote toggles twice
        if (c == L';' && !tirnakta) {
            if (!ifade.empty()) sonuc.push_back(ifade);
            ifade.clear();
        } else {
            ifade += c;
        }
    }
    if (!ifade.empty()) sonuc.push_back(ifade);
    return sonuc;
}

// The value of the single-quoted string that `metin` is exactly; nothing otherwise.
std::optional<std::wstring> tirnakliDeger(std::wstring_view metin)
{
    if (metin.size() < 2 || !tekTirnak(metin.front()) || !tekTirnak(metin.back())) return std::nullopt;
    std::wstring deger;
    for (std::size_t i = 1; i + 1 < metin.size(); ++i) {
        if (tekTirnak(metin[i])) {
            if (i + 2 >= metin.size() || !tekTirnak(metin[i + 1])) return std::nullopt;
            ++i;
        }
        deger += metin[i];
    }
    return deger;
}

// What follows `onEk` in `ifade`, when it begins so.
std::optional<std::wstring_view> sonrasi(std::wstring_view ifade, std::wstring_view onEk)
{
    if (ifade.substr(0, onEk.size()) != onEk) return std::nullopt;
    return ifade.substr(onEk.size());
}

struct Kisayol {
    std::wstring dosya, hedef, argumanlar, simge, aciklama, klasor;
};

// Saves like WScript.Shell: fails when the shortcut's folder does not exist.
bool kaydet(const Kisayol& k)
{
    IShellLinkW* baglanti = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&baglanti))))
        return false;
    const auto virgul = k.simge.rfind(L',');
    baglanti->SetPath(k.hedef.c_str());
    baglanti->SetArguments(k.argumanlar.c_str());
    baglanti->SetIconLocation(k.simge.substr(0, virgul).c_str(),
                              virgul == std::wstring::npos ? 0 : _wtoi(k.simge.c_str() + virgul + 1));
    baglanti->SetDescription(k.aciklama.c_str());
    baglanti->SetWorkingDirectory(k.klasor.c_str());
    IPersistFile* dosya = nullptr;
    bool tamam = SUCCEEDED(baglanti->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&dosya)));
    if (tamam) {
        tamam = SUCCEEDED(dosya->Save(k.dosya.c_str(), TRUE));
        dosya->Release();
    }
    baglanti->Release();
    return tamam;
}

// The key under HKEY_CURRENT_USER that a quoted 'HKCU:\...' path names.
std::optional<std::wstring> hkcuAnahtari(std::wstring_view tirnakli)
{
    const auto yol = tirnakliDeger(tirnakli);
    if (!yol) return std::nullopt;
    if (auto alt = sonrasi(*yol, L"HKCU:\\")) return std::wstring(*alt);
    return std::nullopt;
}

constexpr std::pair<const wchar_t*, std::wstring Kisayol::*> kKisayolAlanlari[] = {
    {L"TargetPath", &Kisayol::hedef},         {L"Arguments", &Kisayol::argumanlar},
    {L"IconLocation", &Kisayol::simge},       {L"Description", &Kisayol::aciklama},
    {L"WorkingDirectory", &Kisayol::klasor},
};

class Yurutucu {
public:
    explicit Yurutucu(std::wstring boz) : boz_(std::move(boz)) {}

    int calistir(const std::wstring& betik)
    {
        bool sonuncuTamam = true;
        for (const std::wstring& ifade : ifadeler(betik)) {
            sonuncuTamam = (boz_.empty() || ifade.find(boz_) == std::wstring::npos) && yap(ifade);
            if (!sonuncuTamam && (dur_ || tuzak_)) return 1;
        }
        return sonuncuTamam ? 0 : 1;
    }

private:
    bool yap(std::wstring_view ifade)
    {
        if (ifade == L"$ErrorActionPreference='Stop'") return dur_ = true;
        if (ifade == L"trap{exit 1}") return tuzak_ = true;
        if (ifade == L"$w=New-Object -ComObject WScript.Shell") return kabuk_ = true;
        if (auto arg = sonrasi(ifade, L"$k=$w.CreateShortcut(")) {
            const auto dosya = arg->empty() ? std::nullopt : tirnakliDeger(arg->substr(0, arg->size() - 1));
            if (!kabuk_ || !dosya || arg->back() != L')') return false;
            kisayol_ = Kisayol{*dosya};
            return true;
        }
        if (ifade == L"$k.Save()") return kisayol_ && kaydet(*kisayol_);
        for (auto [ad, alan] : kKisayolAlanlari) {
            if (auto deger = sonrasi(ifade, L"$k." + std::wstring(ad) + L"=")) {
                const auto metin = tirnakliDeger(*deger);
                if (!kisayol_ || !metin) return false;
                (*kisayol_).*alan = *metin;
                return true;
            }
        }
        if (auto deger = sonrasi(ifade, L"$p=")) {
            anahtar_ = hkcuAnahtari(*deger);
            return anahtar_.has_value();
        }
        if (ifade == L"New-Item -Path $p -Force|Out-Null") {
            HKEY h;
            if (!anahtar_ || RegCreateKeyExW(HKEY_CURRENT_USER, anahtar_->c_str(), 0, nullptr, 0, KEY_WRITE,
                                             nullptr, &h, nullptr) != ERROR_SUCCESS)
                return false;
            RegCloseKey(h);
            return true;
        }
        if (auto arg = sonrasi(ifade, L"Set-ItemProperty $p ")) return degerYaz(*arg);
        if (auto arg = sonrasi(ifade, L"Remove-Item ")) {
            constexpr std::wstring_view son = L" -Recurse -Force -ErrorAction SilentlyContinue";
            if (arg->size() < son.size() || arg->substr(arg->size() - son.size()) != son) return false;
            const auto anahtar = hkcuAnahtari(arg->substr(0, arg->size() - son.size()));
            if (anahtar) RegDeleteTreeW(HKEY_CURRENT_USER, anahtar->c_str());
            return anahtar.has_value();
        }
        return false;   // a statement the installation never writes
    }

    // "<name> '<text>'" or "<name> <number> -Type DWord"; the key must exist.
    bool degerYaz(std::wstring_view arg)
    {
        const auto bosluk = arg.find(L' ');
        if (!anahtar_ || bosluk == std::wstring_view::npos) return false;
        const std::wstring ad(arg.substr(0, bosluk));
        const std::wstring_view deger = arg.substr(bosluk + 1);
        HKEY h;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, anahtar_->c_str(), 0, KEY_SET_VALUE, &h) != ERROR_SUCCESS) return false;
        LSTATUS durum = ERROR_INVALID_PARAMETER;
        if (auto metin = tirnakliDeger(deger)) {
            durum = RegSetValueExW(h, ad.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(metin->c_str()),
                                   static_cast<DWORD>((metin->size() + 1) * sizeof(wchar_t)));
        } else if (auto sayi = sonrasi(deger, L"1 -Type DWord")) {
            const DWORD bir = 1;
            if (sayi->empty())
                durum = RegSetValueExW(h, ad.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&bir), sizeof bir);
        }
        RegCloseKey(h);
        return durum == ERROR_SUCCESS;
    }

    std::wstring boz_;
    bool dur_ = false;
    bool tuzak_ = false;
    bool kabuk_ = false;
    std::optional<Kisayol> kisayol_;
    std::optional<std::wstring> anahtar_;
};

}  // namespace

int main()
{
    nlohmann::json kayit;
    wchar_t kendi[MAX_PATH];
    const DWORD kendiUzunluk = GetModuleFileNameW(nullptr, kendi, MAX_PATH);
    kayit["yol"] = utf8(std::wstring(kendi, kendiUzunluk < MAX_PATH ? kendiUzunluk : 0).c_str());
    const wchar_t* satir = GetCommandLineW();
    kayit["kuyruk"] = utf8(kuyruk(satir).c_str());
    int n = 0;
    wchar_t** argv = CommandLineToArgvW(satir, &n);
    kayit["argv"] = nlohmann::json::array();
    for (int i = 1; i < n; ++i) kayit["argv"].push_back(utf8(argv[i]));
    std::optional<std::wstring> betik;
    if (n >= 3 && std::wstring_view(argv[n - 2]) == L"-Command") betik = argv[n - 1];
    LocalFree(argv);

    STARTUPINFOW bilgi{};
    GetStartupInfoW(&bilgi);
    kayit["gizli"] = (bilgi.dwFlags & STARTF_USESHOWWINDOW) && bilgi.wShowWindow == SW_HIDE;
    const HANDLE cikti = GetStdHandle(STD_OUTPUT_HANDLE);
    kayit["ciktiKarakterAygiti"] = cikti && cikti != INVALID_HANDLE_VALUE && GetFileType(cikti) == FILE_TYPE_CHAR;
    wchar_t klasor[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, klasor);
    kayit["klasor"] = utf8(klasor);

    int durum = _wtoi(ortam(L"TANZO_CIKIS").c_str());
    if (betik && !ortam(L"TANZO_YURUT").empty()) {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        durum = Yurutucu(ortam(L"TANZO_BOZ")).calistir(*betik);
        CoUninitialize();
        kayit["cikis"] = durum;
    }

    const std::wstring dosya = ortam(L"TANZO_KAYIT");
    if (FILE* f = _wfopen(dosya.c_str(), L"ab")) {
        const std::string metin = kayit.dump() + "\n";
        std::fwrite(metin.data(), 1, metin.size(), f);
        std::fclose(f);
    }
    return durum;
}
