/*
 * Registers a runtime in the registry, copies a DLL to where that entry points, then starts a
 * program and watches it from outside. SahteOrtam sets environment variables that a child process
 * inherits, so it has to exist before Calisan starts the program. Results come back by two routes:
 * JSON lines reread from a file, and windows found by process id and class name. Commands go the
 * other way, as WM_COPYDATA to the page window.
 */
#include "tests/win/sahte_program.h"

#include <filesystem>
#include <fstream>

namespace tanzo::test {

namespace {

constexpr const wchar_t* kMakineAnahtari = L"SOFTWARE\\WOW6432Node\\Microsoft\\EdgeUpdate\\";
constexpr const wchar_t* kKullaniciAnahtari = L"Software\\Microsoft\\EdgeUpdate\\";
constexpr const wchar_t* kKimlik = L"{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";

void degerYaz(HKEY kok, const std::wstring& anahtar, const wchar_t* ad, const std::wstring& deger)
{
    // REG_SZ data is sized in bytes with its terminating null: the 13 characters of 120.0.2210.91
    // give (13 + 1) * 2 = 28.
    RegSetKeyValueW(kok, anahtar.c_str(), ad, REG_SZ, deger.c_str(),
                    static_cast<DWORD>((deger.size() + 1) * sizeof(wchar_t)));
}

void kayitlariSil()
{
    // Clears both keys in both hives, whichever was written; results are ignored because a missing
    // key is an ordinary case.
    for (const wchar_t* alt : {L"Clients\\", L"ClientState\\"}) {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kMakineAnahtari) + alt + kKimlik).c_str());
        RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(kKullaniciAnahtari) + alt + kKimlik).c_str());
    }
}

// Copies the stand-in runtime DLL into <surumKlasoru>\EBWebView\x64, as the runtime lays itself out.
void dllKoy(const std::wstring& surumKlasoru)
{
    std::filesystem::create_directories(std::filesystem::path(surumKlasoru) / L"EBWebView" / L"x64");
    CopyFileW(platform::genis(winYolu(TANZO_SAHTE_TARAYICI)).c_str(),
              (surumKlasoru + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll").c_str(), FALSE);
}

struct Arama {
    DWORD surec;
    const wchar_t* sinif;
    bool gorunur;
    std::vector<HWND> bulunanlar;
};

BOOL CALLBACK pencereAra(HWND h, LPARAM p)
{
    auto* arama = reinterpret_cast<Arama*>(p);
    DWORD surec = 0;
    GetWindowThreadProcessId(h, &surec);
    wchar_t sinif[64];
    GetClassNameW(h, sinif, 64);
    if (surec == arama->surec && std::wstring(sinif) == arama->sinif && (!arama->gorunur || IsWindowVisible(h)))
        arama->bulunanlar.push_back(h);
    // TRUE keeps the enumeration going, so later matches are collected too.
    return TRUE;
}

std::vector<HWND> pencereler(DWORD surec, const wchar_t* sinif, bool gorunur)
{
    Arama arama{surec, sinif, gorunur, {}};
    EnumWindows(pencereAra, reinterpret_cast<LPARAM>(&arama));
    return arama.bulunanlar;
}

HWND pencereBekle(DWORD surec, const wchar_t* sinif, bool gorunur, int bekleme)
{
    // Looks before checking the limit, so a wait of 0 still makes one attempt. With 100 it looks
    // at 0, 50 and 100, then gives up; only the sleeps are counted, so the real time can be
    // longer.
    for (int gecen = 0;; gecen += 50) {
        const auto bulunanlar = pencereler(surec, sinif, gorunur);
        if (!bulunanlar.empty()) return bulunanlar.front();
        if (gecen >= bekleme) return nullptr;
        Sleep(50);
    }
}

}  // namespace

std::string pencereMetni(HWND h)
{
    // The extra character leaves room for the null that GetWindowTextW writes; the resize then
    // cuts the string to the length really copied.
    std::wstring metin(GetWindowTextLengthW(h) + 1, L'\0');
    metin.resize(GetWindowTextW(h, metin.data(), static_cast<int>(metin.size())));
    return platform::dar(metin);
}

// eski_ is read through ad_, as the parameter has been moved from; this relies on ad_ being
// declared first.
OrtamDegeri::OrtamDegeri(std::string ad, const std::string& deger) : ad_(std::move(ad)), eski_(platform::ortam(ad_))
{
    platform::ortamAyarla(ad_, deger);
}

OrtamDegeri::~OrtamDegeri()
{
    // A variable that did not exist before is removed again, not left behind empty.
    if (eski_)
        platform::ortamAyarla(ad_, *eski_);
    else
        SetEnvironmentVariableW(platform::genis(ad_).c_str(), nullptr);
}

SahteOrtam::SahteOrtam()
    : yerelDegeri_("LOCALAPPDATA", yerel_.yol()),
      kayitDegeri_("TANZO_SAHTE_KAYIT", calismaZamani_.yol() + "\\kayit.jsonl")
{
    // Entries left by a run that was cut short would otherwise still be found.
    kayitlariSil();
}

SahteOrtam::~SahteOrtam() { kayitlariSil(); }

void SahteOrtam::calismaZamaniKur(SahteYer yer, const wchar_t* surum)
{
    // The installer's version (`pv`) and the folder the loader loads the runtime from (`EBWebView`).
    const bool makine = yer == SahteYer::MakineKaydi;
    const HKEY kok = makine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const std::wstring anahtar = makine ? kMakineAnahtari : kKullaniciAnahtari;
    degerYaz(kok, anahtar + L"Clients\\" + kKimlik, L"pv", surum);
    // The hive has its own subfolder, so the same version installed both ways can be told apart by
    // path.
    const std::wstring klasor =
        platform::genis(calismaZamani_.yol()) + (makine ? L"\\makine\\" : L"\\kullanici\\") + surum;
    degerYaz(kok, anahtar + L"ClientState\\" + kKimlik, L"EBWebView", klasor);
    dllKoy(klasor);
}

std::vector<nlohmann::json> SahteOrtam::kayitlar() const
{
    std::vector<nlohmann::json> sonuc;
    std::ifstream dosya(std::filesystem::path(platform::genis(calismaZamani_.yol() + "\\kayit.jsonl")),
                        std::ios::binary);
    std::string satir;
    while (std::getline(dosya, satir)) {
        // Parsing without exceptions lets a line still being written be skipped; a later call
        // reads it whole.
        auto kayit = nlohmann::json::parse(satir, nullptr, false);
        if (!kayit.is_discarded()) sonuc.push_back(std::move(kayit));
    }
    return sonuc;
}

std::optional<nlohmann::json> SahteOrtam::bekle(const std::function<bool(const nlohmann::json&)>& kosul,
                                                int bekleme) const
{
    for (int gecen = 0;; gecen += 50) {
        // Each pass rereads the file from its start, so a record written before this call also
        // matches and the earliest match wins.
        for (auto& kayit : kayitlar())
            if (kosul(kayit)) return kayit;
        if (gecen >= bekleme) return std::nullopt;
        Sleep(50);
    }
}

std::optional<nlohmann::json> SahteOrtam::olay(const std::string& ad, int bekleme) const
{
    return bekle([&](const nlohmann::json& k) { return k.value("olay", "") == ad; }, bekleme);
}

Calisan::Calisan(const std::string& program, const std::wstring& argumanlar)
{
    const std::wstring yol = platform::genis(program);
    // CreateProcessW may modify its command line, so it needs a writable buffer; the quotes keep a
    // path with blanks as one argument.
    std::wstring satir = L"\"" + yol + L"\" " + argumanlar;
    STARTUPINFOW baslangic{sizeof baslangic};
    if (!CreateProcessW(yol.c_str(), satir.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &baslangic, &bilgi_))
        ADD_FAILURE() << "cannot start " << program << ": " << platform::sistemHatasi(GetLastError());
}

Calisan::~Calisan()
{
    // After a failed start the zeroed structure holds no handles to close.
    if (!bilgi_.hProcess) return;
    if (WaitForSingleObject(bilgi_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(bilgi_.hProcess, 99);
        // TerminateProcess returns before the process is gone; without this wait it could still
        // hold its files open.
        WaitForSingleObject(bilgi_.hProcess, 10000);
    }
    CloseHandle(bilgi_.hThread);
    CloseHandle(bilgi_.hProcess);
}

HWND Calisan::pencere(int bekleme)
{
    // The first window of the process is its main window; later ones are the page's own.
    if (!ana_ || !IsWindow(ana_)) ana_ = pencereBekle(bilgi_.dwProcessId, L"webview", false, bekleme);
    return ana_;
}

std::vector<HWND> Calisan::ayriPencereler() const
{
    auto hepsi = pencereler(bilgi_.dwProcessId, L"webview", false);
    // Until pencere has found the main window, ana_ is null and that window stays in the list.
    std::erase(hepsi, ana_);
    return hepsi;
}

HWND Calisan::sayfa(int bekleme)
{
    const HWND ana = pencere(bekleme);
    // Without a main window the loop is skipped. The count starts afresh here, so both waits
    // together can take about twice bekleme.
    for (int gecen = 0; ana; gecen += 50) {
        if (HWND sayfa = FindWindowExW(ana, nullptr, L"TanzoSahteSayfa", nullptr)) return sayfa;
        if (gecen >= bekleme) break;
        Sleep(50);
    }
    return nullptr;
}

HWND Calisan::kutu(int bekleme) { return pencereBekle(bilgi_.dwProcessId, L"#32770", true, bekleme); }

bool Calisan::komut(const nlohmann::json& komut)
{
    const HWND hedef = sayfa();
    if (!hedef) return false;
    std::string metin = komut.dump();
    std::string dosya;
    if (metin.size() > (1u << 20)) {
        // Wine carries only so much in one message: a large command goes through a file,
        // which the page reads before the message returns.
        dosya = platform::geciciKlasor() + "\\tanzo-komut-" + std::to_string(GetCurrentProcessId());
        std::ofstream(std::filesystem::path(platform::genis(dosya)), std::ios::binary) << metin;
        metin = nlohmann::json{{"dosya", dosya}}.dump();
    }
    COPYDATASTRUCT veri{0, static_cast<DWORD>(metin.size()), const_cast<char*>(metin.data())};
    DWORD_PTR sonuc = 0;
    // True only when the page answered in time with a nonzero result. The send is synchronous, so
    // metin outlives the message and the file is deleted only afterwards.
    const bool gitti = SendMessageTimeoutW(hedef, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&veri), SMTO_ABORTIFHUNG,
                                           30000, &sonuc) &&
                       sonuc;
    if (!dosya.empty()) DeleteFileW(platform::genis(dosya).c_str());
    return gitti;
}

std::optional<DWORD> Calisan::bitis(int bekleme)
{
    // The status is read only after the end, since a running process would report STILL_ACTIVE
    // (259) as if it were an exit code.
    if (WaitForSingleObject(bilgi_.hProcess, bekleme) != WAIT_OBJECT_0) return std::nullopt;
    DWORD durum = 0;
    GetExitCodeProcess(bilgi_.hProcess, &durum);
    return durum;
}

}  // namespace tanzo::test
