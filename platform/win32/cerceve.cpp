#include "platform/win32/cerceve.h"

#include "platform/calisma_alani.h"
#include "platform/win32/metin.h"

#include <shared_mutex>
#include <unordered_map>
#include <utility>

namespace tanzo::platform {

namespace {

constexpr const wchar_t* kSinifAdi = L"webview";
constexpr UINT kUyandir = WM_APP;

// Lets the window procedure find the record of its window.
std::shared_mutex haritaKilidi;
std::unordered_map<HWND, Cerceve*> harita;

void sinifKaydet(unsigned simgeKaynagi, WNDPROC islev)
{
    const HINSTANCE modul = GetModuleHandleW(nullptr);
    auto simge = [&](int boyut) {
        if (!simgeKaynagi) return static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_ICON, boyut,
                                                                 boyut, LR_SHARED));   // IDI_APPLICATION
        return static_cast<HICON>(LoadImageW(modul, MAKEINTRESOURCEW(simgeKaynagi), IMAGE_ICON, boyut, boyut,
                                             LR_SHARED | (boyut ? 0 : LR_DEFAULTSIZE)));
    };
    WNDCLASSEXW sinif{};
    sinif.cbSize = sizeof sinif;
    sinif.hInstance = modul;
    sinif.lpszClassName = kSinifAdi;
    sinif.lpfnWndProc = islev;
    sinif.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));   // IDC_ARROW
    sinif.hIcon = simge(0);
    sinif.hIconSm = simge(GetSystemMetrics(SM_CXSMICON));
    // A second registration in the process fails and the first one stays.
    RegisterClassExW(&sinif);
}

// Sizes the program asks for are logical pixels (96 per inch); the window's are the monitor's.
int olcekle(int mantiksal, UINT dpi) { return MulDiv(mantiksal, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); }

}  // namespace

Cerceve::Cerceve(bool otomatikOdak) : mainthread_(GetCurrentThreadId()), otomatikOdak_(otomatikOdak) {}

std::unique_ptr<Cerceve> Cerceve::olustur(const PencereSecenekleri& s)
{
    std::unique_ptr<Cerceve> kayit(new Cerceve(s.etkinlesinceOdak));
    kayit->kapanirken_ = s.kapanirken;
    sinifKaydet(s.simgeKaynagi, &Cerceve::wndproc);

    const int genislik = s.genislik ? static_cast<int>(s.genislik) : 640;
    const int yukseklik = s.yukseklik ? static_cast<int>(s.yukseklik) : 480;
    // Made hidden on the primary monitor, then sized for that monitor's scale.
    const int x = s.ortala ? 0 : CW_USEDEFAULT, y = s.ortala ? 0 : CW_USEDEFAULT;
    const std::wstring baslik = u16(s.baslik).value_or(L"");
    kayit->hwnd_ = CreateWindowExW(0, kSinifAdi, baslik.c_str(), WS_OVERLAPPEDWINDOW, x, y, genislik,
                                   yukseklik, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!kayit->hwnd_) return nullptr;
    {
        std::unique_lock yaz(haritaKilidi);
        harita[kayit->hwnd_] = kayit.get();
    }
    kayit->dpi_ = GetDpiForWindow(kayit->hwnd_);
    if (!kayit->dpi_) kayit->dpi_ = USER_DEFAULT_SCREEN_DPI;
    const int olcekliGenislik = olcekle(genislik, kayit->dpi_);
    const int olcekliYukseklik = olcekle(yukseklik, kayit->dpi_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (s.ortala && GetMonitorInfoW(MonitorFromWindow(kayit->hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
        // Inside the work area, so the taskbar covers no part of it.
        const RECT& is = monitor.rcWork;
        const Dikdortgen yer = alanaOrtala({is.left, is.top, is.right - is.left, is.bottom - is.top}, olcekliGenislik,
                                           olcekliYukseklik);
        SetWindowPos(kayit->hwnd_, nullptr, yer.x, yer.y, yer.genislik, yer.yukseklik, SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (kayit->dpi_ != USER_DEFAULT_SCREEN_DPI)
        SetWindowPos(kayit->hwnd_, nullptr, 0, 0, olcekliGenislik, olcekliYukseklik,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);

    kayit->ilkGosterim_ = [h = kayit->hwnd_, geriYukle = s.yerlesimGeriYukle, buyut = s.ilkGosterimdeBuyut] {
        // A window that went full screen while it waited for its document is shown as it
        // stands: a placement or a maximise would put it back into the work area.
        const bool tamEkranda = !(GetWindowLongPtrW(h, GWL_STYLE) & WS_CAPTION);
        const bool yerlesti = !tamEkranda && geriYukle && geriYukle(h);
        if (!yerlesti) ShowWindow(h, buyut && !tamEkranda ? SW_SHOWMAXIMIZED : SW_SHOW);
        UpdateWindow(h);
        SetFocus(h);
    };
    if (!s.belgeGelinceGoster) kayit->ilkKezGoster();
    return kayit;
}

void Cerceve::ilkKezGoster()
{
    if (auto goster = std::exchange(ilkGosterim_, nullptr)) goster();
}

Cerceve::~Cerceve()
{
    {
        std::unique_lock yaz(haritaKilidi);
        harita.erase(hwnd_);
    }
    if (denetleyici_) denetleyici_->Close();
    denetleyici_.sifirla();
    // Out of the map first, so this WM_DESTROY posts no quit message that would
    // end the next message box of the process.
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void Cerceve::denetleyiciVer(wv2::Ref<ICoreWebView2Controller> denetleyici)
{
    if (denetleyici_) denetleyici_->Close();
    denetleyici_ = std::move(denetleyici);
    if (!denetleyici_) return;
    if (!gorunur_) denetleyici_->put_IsVisible(FALSE);
    boyutla();
    if (odakBekliyor_ && denetleyici_) denetleyici_->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
    odakBekliyor_ = false;
}

// A minimised window hides its web view, so the runtime can pause the page and
// lower its use of the machine; restored, the page is shown again.
void Cerceve::gorunurlukAyarla(bool gorunur)
{
    if (gorunur_ == gorunur) return;
    gorunur_ = gorunur;
    if (denetleyici_) denetleyici_->put_IsVisible(gorunur);
}

void Cerceve::boyutla()
{
    if (!denetleyici_) return;
    RECT alan{};
    GetClientRect(hwnd_, &alan);
    denetleyici_->put_Bounds(alan);
}

LRESULT CALLBACK Cerceve::wndproc(HWND h, UINT mesaj, WPARAM w, LPARAM l)
{
    Cerceve* kayit = nullptr;
    {
        std::shared_lock oku(haritaKilidi);
        if (auto bulunan = harita.find(h); bulunan != harita.end()) kayit = bulunan->second;
    }
    return kayit ? kayit->isle(mesaj, w, l) : DefWindowProcW(h, mesaj, w, l);
}

LRESULT Cerceve::isle(UINT mesaj, WPARAM w, LPARAM l)
{
    switch (mesaj) {
    case WM_MOVE:
    case WM_MOVING:
        if (denetleyici_) denetleyici_->NotifyParentWindowPositionChanged();
        return 0;
    case WM_SIZE:
        gorunurlukAyarla(w != SIZE_MINIMIZED);
        boyutla();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) != WA_INACTIVE && otomatikOdak_) {
            if (denetleyici_)
                denetleyici_->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
            else
                odakBekliyor_ = true;
        }
        return 0;
    case kUyandir:
        kuyruguBosalt();
        return 0;
    case WM_CLOSE:
        if (kapanirken_ && kapanirken_()) return 0;
        DestroyWindow(hwnd_);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_GETMINMAXINFO: {
        auto* bilgi = reinterpret_cast<MINMAXINFO*>(l);
        if (maxsz_.x > 0 && maxsz_.y > 0)
            bilgi->ptMaxSize = bilgi->ptMaxTrackSize = {olcekle(maxsz_.x, dpi_), olcekle(maxsz_.y, dpi_)};
        if (minsz_.x > 0 && minsz_.y > 0) bilgi->ptMinTrackSize = {olcekle(minsz_.x, dpi_), olcekle(minsz_.y, dpi_)};
        return 0;
    }
    case WM_DPICHANGED: {
        // Moved to a monitor of another scale: the system proposes the rectangle that keeps the logical size.
        dpi_ = HIWORD(w);
        const RECT* onerilen = reinterpret_cast<const RECT*>(l);
        SetWindowPos(hwnd_, nullptr, onerilen->left, onerilen->top, onerilen->right - onerilen->left,
                     onerilen->bottom - onerilen->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_NCLBUTTONDOWN:
        SetFocus(hwnd_);
        return DefWindowProcW(hwnd_, mesaj, w, l);
    default:
        return DefWindowProcW(hwnd_, mesaj, w, l);
    }
}

void Cerceve::dispatch(std::function<void()> islev)
{
    {
        std::lock_guard kilitli(kilit_);
        dispatchq_.push_back(std::move(islev));
    }
    // To the window, not the thread: the loops of a message box, or of moving and
    // sizing the window, drop thread messages but dispatch the window's.
    PostMessageW(hwnd_, kUyandir, 0, 0);
}

void Cerceve::kuyruguBosalt()
{
    std::vector<std::function<void()>> alinan;
    {
        std::lock_guard kilitli(kilit_);
        alinan.swap(dispatchq_);
    }
    for (auto& islev : alinan) islev();
}

void Cerceve::run()
{
    // A wake-up lost before the loop started (during creation) must not strand queued work.
    bool bekleyen;
    {
        std::lock_guard kilitli(kilit_);
        bekleyen = !dispatchq_.empty();
    }
    if (bekleyen) PostMessageW(hwnd_, kUyandir, 0, 0);

    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        if (m.message != kUyandir && m.hwnd && IsDialogMessageW(GetAncestor(m.hwnd, GA_ROOT), &m)) continue;
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

void Cerceve::terminate()
{
    // PostQuitMessage ends the loop of the thread that calls it, so other threads queue it.
    if (GetCurrentThreadId() == mainthread_)
        PostQuitMessage(0);
    else
        dispatch([] { PostQuitMessage(0); });
}

void Cerceve::setSize(int genislik, int yukseklik, Ipucu ipucu)
{
    LONG_PTR bicem = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    if (ipucu == Ipucu::Sabit)
        bicem &= ~static_cast<LONG_PTR>(WS_THICKFRAME | WS_MAXIMIZEBOX);
    else
        bicem |= WS_THICKFRAME | WS_MAXIMIZEBOX;
    SetWindowLongPtrW(hwnd_, GWL_STYLE, bicem);

    if (ipucu == Ipucu::EnCok) {
        maxsz_ = {genislik, yukseklik};
    } else if (ipucu == Ipucu::EnAz) {
        minsz_ = {genislik, yukseklik};
    } else {
        // The frame of the style the window now has, so the client area gets exactly the size asked.
        RECT dis{0, 0, olcekle(genislik, dpi_), olcekle(yukseklik, dpi_)};
        AdjustWindowRectExForDpi(&dis, static_cast<DWORD>(bicem), FALSE, 0, dpi_);
        SetWindowPos(hwnd_, nullptr, 0, 0, dis.right - dis.left, dis.bottom - dis.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_FRAMECHANGED);
        boyutla();
    }
}

}  // namespace tanzo::platform
