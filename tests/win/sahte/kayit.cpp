/*
 * Writes JSON records to a file and runs queued work on the UI thread. Work enters through sonra,
 * which either queues it and posts WM_APP or stores it under a timer id; kuyrukIslevi takes it out
 * again and hands it to teslimEt. uiIpliginiAl must run first, since it creates the window that
 * receives both messages. The queues have no lock and belong to the UI thread, while kaydet has a
 * mutex and may be called from other threads.
 */
#include "tests/win/sahte/kayit.h"

#include <deque>
#include <map>
#include <mutex>

namespace sahte {

namespace {

// While this is 0 it matches no thread, so iplikDenetle records every call made before
// uiIpliginiAl.
DWORD uiIpligi = 0;
HWND kuyrukPenceresi = nullptr;
std::deque<std::function<void()>> sirali;   // in order of queueing
std::map<UINT_PTR, std::function<void()>> bekleyenler;
UINT_PTR sonKimlik = 0;

// Every event and completion reaches the program from this queue. One that
// starts while an earlier one is still running means a handler of the program
// ran a message loop (a box, a dialog), which the runtime does not support.
void teslimEt(const std::function<void()>& is)
{
    static int suren = 0;
    // Nested work is recorded but still runs. The first delivery sees 0; one started inside it
    // sees 1 and leaves a record.
    if (suren) kaydet({{"olay", "icIceTeslim"}});
    ++suren;
    is();
    --suren;
}

LRESULT CALLBACK kuyrukIslevi(HWND h, UINT mesaj, WPARAM w, LPARAM l)
{
    if (mesaj == WM_APP && !sirali.empty()) {
        // Moved out and removed before it runs, because the work may call sonra or pump messages
        // and so enter this function again.
        auto is = std::move(sirali.front());
        sirali.pop_front();
        teslimEt(is);
        return 0;
    }
    if (mesaj != WM_TIMER) return DefWindowProcW(h, mesaj, w, l);
    // Windows timers repeat, so this one is stopped before its work can run a second time.
    KillTimer(h, w);
    auto bulunan = bekleyenler.find(w);
    // KillTimer does not withdraw a WM_TIMER already posted, so an id without work is ignored.
    if (bulunan == bekleyenler.end()) return 0;
    auto is = std::move(bulunan->second);
    bekleyenler.erase(bulunan);
    teslimEt(is);
    return 0;
}

}  // namespace

void kaydet(nlohmann::json kayit)
{
    static std::mutex kilit;
    // Opened once, at the first record; later changes to the variable have no effect.
    static HANDLE dosya = [] {
        wchar_t yol[MAX_PATH];
        if (!GetEnvironmentVariableW(L"TANZO_SAHTE_KAYIT", yol, MAX_PATH)) return INVALID_HANDLE_VALUE;
        return CreateFileW(yol, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }();
    // Invalid UTF-8 is replaced instead of making dump throw, and the compact form keeps each
    // record on one line.
    const std::string satir = kayit.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard kilitli(kilit);
    DWORD yazilan = 0;
    if (dosya != INVALID_HANDLE_VALUE) WriteFile(dosya, satir.data(), static_cast<DWORD>(satir.size()), &yazilan, nullptr);
}

std::string utf8(const wchar_t* metin)
{
    if (!metin) return {};
    // The length -1 makes n count the terminator: "ab" gives 3, and the string gets 2 characters.
    const int n = WideCharToMultiByte(CP_UTF8, 0, metin, -1, nullptr, 0, nullptr, nullptr);
    std::string sonuc(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, metin, -1, sonuc.data(), n, nullptr, nullptr);
    return sonuc;
}

std::wstring utf16(const std::string& metin)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, metin.data(), static_cast<int>(metin.size()), nullptr, 0);
    std::wstring sonuc(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, metin.data(), static_cast<int>(metin.size()), sonuc.data(), n);
    return sonuc;
}

wchar_t* gorevBellegi(const std::wstring& metin)
{
    auto* kopya = static_cast<wchar_t*>(CoTaskMemAlloc((metin.size() + 1) * sizeof(wchar_t)));
    if (kopya) std::copy(metin.c_str(), metin.c_str() + metin.size() + 1, kopya);
    return kopya;
}

nlohmann::json ortamDegeri(const wchar_t* ad)
{
    const DWORD n = GetEnvironmentVariableW(ad, nullptr, 0);
    if (!n) return nullptr;
    std::wstring deger(n, L'\0');
    // The first call counts the terminator and the second does not: for "ab" they return 3 and 2.
    // A variable set to nothing gives an empty string, not null.
    deger.resize(GetEnvironmentVariableW(ad, deger.data(), n));
    return utf8(deger.c_str());
}

HRESULT ayarHatasi(const char* ad)
{
    char deger[32];
    if (!GetEnvironmentVariableA(ad, deger, sizeof deger)) return S_OK;
    // Read as hexadecimal: "80004005" becomes E_FAIL.
    return static_cast<HRESULT>(std::strtoul(deger, nullptr, 16));
}

unsigned ayarSayisi(const char* ad)
{
    char deger[32];
    if (!GetEnvironmentVariableA(ad, deger, sizeof deger)) return 0;
    return static_cast<unsigned>(std::strtoul(deger, nullptr, 10));
}

void uiIpliginiAl()
{
    if (kuyrukPenceresi) return;
    uiIpligi = GetCurrentThreadId();
    WNDCLASSW sinif{};
    sinif.lpfnWndProc = kuyrukIslevi;
    sinif.hInstance = GetModuleHandleW(nullptr);
    sinif.lpszClassName = L"TanzoSahteKuyruk";
    RegisterClassW(&sinif);
    // A message-only window: its timers still fire inside modal loops.
    kuyrukPenceresi = CreateWindowExW(0, sinif.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      sinif.hInstance, nullptr);
}

void iplikDenetle(const char* islem)
{
    if (GetCurrentThreadId() != uiIpligi) kaydet({{"olay", "yanlisIplik"}, {"islem", islem}});
}

void sonra(std::function<void()> is, unsigned gecikme)
{
    if (!gecikme) {
        sirali.push_back(std::move(is));
        PostMessageW(kuyrukPenceresi, WM_APP, 0, 0);
        return;
    }
    const UINT_PTR kimlik = ++sonKimlik;
    bekleyenler[kimlik] = std::move(is);
    SetTimer(kuyrukPenceresi, kimlik, gecikme, nullptr);
}

}  // namespace sahte
