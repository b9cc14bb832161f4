// The host's window without the web view in it: window class "webview", the
// window procedure, the message loop, the dispatch queue and the size hints.
// The web view's controller is handed in once it exists.
#pragma once

#include "platform/webview.h"
#include "platform/win32/isleyici.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tanzo::platform {

class Cerceve {
public:
    // Registers the class, creates the window, enters it into the process-wide
    // map, restores or shows it and gives it focus (unless it waits for its first
    // document, see ilkKezGoster); nothing when no window results.
    static std::unique_ptr<Cerceve> olustur(const PencereSecenekleri& secenekler);
    ~Cerceve();
    Cerceve(const Cerceve&) = delete;
    Cerceve& operator=(const Cerceve&) = delete;

    HWND hwnd() const { return hwnd_; }

    // The first show of a window made with `belgeGelinceGoster`; later calls do nothing.
    void ilkKezGoster();

    // The web view exists: it fills the client area and takes focus if that was asked meanwhile.
    // A controller held before is closed.
    void denetleyiciVer(wv2::Ref<ICoreWebView2Controller> denetleyici);

    // Any thread: queues `islev` for the UI thread and wakes its loop.
    void dispatch(std::function<void()> islev);
    // Runs the loop until the thread's quit message.
    void run();
    // Any thread: ends the loop of the UI thread.
    void terminate();
    // Sizes in logical pixels, scaled by the monitor's DPI.
    void setSize(int genislik, int yukseklik, Ipucu ipucu);

private:
    explicit Cerceve(bool otomatikOdak);
    static LRESULT CALLBACK wndproc(HWND h, UINT mesaj, WPARAM w, LPARAM l);
    LRESULT isle(UINT mesaj, WPARAM w, LPARAM l);
    void boyutla();
    void gorunurlukAyarla(bool gorunur);
    void kuyruguBosalt();

    HWND hwnd_ = nullptr;
    const DWORD mainthread_;
    const bool otomatikOdak_;
    bool odakBekliyor_ = false;
    bool gorunur_ = true;                 // not minimised
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;   // of the monitor the window is on
    POINT maxsz_{0, 0};                   // logical pixels
    POINT minsz_{0, 0};
    wv2::Ref<ICoreWebView2Controller> denetleyici_;
    std::function<bool()> kapanirken_;
    std::function<void()> ilkGosterim_;   // until the window has been shown
    std::mutex kilit_;
    std::vector<std::function<void()>> dispatchq_;
};

}  // namespace tanzo::platform
