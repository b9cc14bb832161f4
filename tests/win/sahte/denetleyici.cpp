// Environment and controller of the stand-in runtime. The controller puts a
// child window into the program's window, as the real web view does; the test
// drives the scripted page by sending that window WM_COPYDATA commands.
#include "tests/win/sahte/calisma_zamani.h"
#include "tests/win/sahte/gorunum.h"

#include <filesystem>
#include <fstream>

namespace sahte {

namespace {

constexpr const wchar_t* kSayfaSinifi = L"TanzoSahteSayfa";

// Counts the browser processes that exited: an environment of an earlier one makes no more web views.
int tarayiciKusagi = 0;

// Ties one Gorunum to one child window and closes them together. Closing comes from Close, from
// the exit of the browser process or from bitti, and all three go through kapat. After that the
// object still answers, but guarded calls fail with ERROR_INVALID_STATE and are recorded.
class Denetleyici final : public Nesne<ICoreWebView2Controller> {
public:
    explicit Denetleyici(HWND ust) : Nesne("denetleyici"), gorunum_(new Gorunum), ust_(ust)
    {
        // The page window starts with no size and stays so until put_Bounds moves it.
        sayfa_ = CreateWindowExW(0, kSayfaSinifi, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, ust, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        // Lets sayfaIslevi find the controller. The pointer holds no reference; it is kapat that
        // destroys the window before the controller can go.
        SetWindowLongPtrW(sayfa_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    void komut(const nlohmann::json& k)
    {
        // A command waits in the queue before it gets here, so the controller may have been closed
        // in the meantime.
        if (kapali_) return;
        // The view comes first: handlers of ProcessFailed have to run while the view is still
        // open, because kapat below drops them.
        gorunum_->komut(k);
        // The browser process exited: its web views are closed, and their environment with it.
        if (k.value("komut", "") == "surecHatasi" && k.value("tur", 0) == COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED) {
            // Makes every environment created so far outdated, as each one compares its own number
            // with this counter. An environment created from now on starts with the new number.
            ++tarayiciKusagi;
            kaydet({{"olay", "tarayiciKapandi"}, {"nesne", ad()}});
            kapat();
        }
    }

    HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL* gorunur) override
    {
        if (!cagri("get_IsVisible")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        if (!gorunur) return E_POINTER;
        *gorunur = gorunur_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL gorunur) override
    {
        if (!cagri("put_IsVisible")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        gorunur_ = gorunur;
        ShowWindow(sayfa_, gorunur ? SW_SHOW : SW_HIDE);
        kaydet({{"olay", "gorunur"}, {"deger", gorunur != FALSE}});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Bounds(RECT* sinir) override
    {
        if (!cagri("get_Bounds")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        if (!sinir) return E_POINTER;
        *sinir = sinir_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Bounds(RECT sinir) override
    {
        if (!cagri("put_Bounds")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        sinir_ = sinir;
        // Bounds are edges, while MoveWindow wants a size: edges 10, 20, 110, 220 give a window at
        // 10,20 of 100 by 200.
        MoveWindow(sayfa_, sinir.left, sinir.top, sinir.right - sinir.left, sinir.bottom - sinir.top, TRUE);
        kaydet({{"olay", "sinir"}, {"deger", {sinir.left, sinir.top, sinir.right, sinir.bottom}}});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ZoomFactor(double* oran) override
    {
        if (!cagri("get_ZoomFactor")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        if (!oran) return E_POINTER;
        *oran = oran_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_ZoomFactor(double oran) override
    {
        if (!cagri("put_ZoomFactor")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        oran_ = oran;
        kaydet({{"olay", "yakinlik"}, {"deger", oran}});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE add_ZoomFactorChanged(ICoreWebView2ZoomFactorChangedEventHandler*, EventRegistrationToken*) override
    {
        return yok("add_ZoomFactorChanged");
    }
    HRESULT STDMETHODCALLTYPE remove_ZoomFactorChanged(EventRegistrationToken) override
    {
        return yok("remove_ZoomFactorChanged");
    }
    HRESULT STDMETHODCALLTYPE SetBoundsAndZoomFactor(RECT sinir, double oran) override
    {
        // The zoom result is dropped because put_Bounds fails under the same closed state and
        // reports it. In the record "yakinlik" comes before "sinir".
        put_ZoomFactor(oran);
        return put_Bounds(sinir);
    }
    HRESULT STDMETHODCALLTYPE MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON neden) override
    {
        if (!cagri("MoveFocus")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        SetFocus(sayfa_);
        kaydet({{"olay", "odak"}, {"neden", static_cast<int>(neden)}});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE add_MoveFocusRequested(ICoreWebView2MoveFocusRequestedEventHandler* i, EventRegistrationToken* b) override
    {
        return odakOlayi_.ekle(i, b);
    }
    HRESULT STDMETHODCALLTYPE remove_MoveFocusRequested(EventRegistrationToken b) override { return odakOlayi_.cikar(b); }
    HRESULT STDMETHODCALLTYPE add_GotFocus(ICoreWebView2FocusChangedEventHandler* i, EventRegistrationToken* b) override { return odakOlayi_.ekle(i, b); }
    HRESULT STDMETHODCALLTYPE remove_GotFocus(EventRegistrationToken b) override { return odakOlayi_.cikar(b); }
    HRESULT STDMETHODCALLTYPE add_LostFocus(ICoreWebView2FocusChangedEventHandler* i, EventRegistrationToken* b) override { return odakOlayi_.ekle(i, b); }
    HRESULT STDMETHODCALLTYPE remove_LostFocus(EventRegistrationToken b) override { return odakOlayi_.cikar(b); }
    HRESULT STDMETHODCALLTYPE add_AcceleratorKeyPressed(ICoreWebView2AcceleratorKeyPressedEventHandler* i, EventRegistrationToken* b) override
    {
        return tusOlayi_.ekle(i, b);
    }
    HRESULT STDMETHODCALLTYPE remove_AcceleratorKeyPressed(EventRegistrationToken b) override { return tusOlayi_.cikar(b); }
    HRESULT STDMETHODCALLTYPE get_ParentWindow(HWND* ust) override
    {
        if (!cagri("get_ParentWindow")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        if (!ust) return E_POINTER;
        *ust = ust_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_ParentWindow(HWND) override { return yok("put_ParentWindow"); }
    HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override
    {
        // The result is ignored on purpose of the S_OK below: a call after closing still succeeds,
        // yet cagri has recorded it.
        cagri("NotifyParentWindowPositionChanged");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Close() override
    {
        // Uses giris and not cagri, since a second Close is allowed: it returns S_OK and leaves no
        // record, neither "kapat" nor "kapandiktanSonra".
        if (!giris("Close")) return E_UNEXPECTED;
        if (kapali_) return S_OK;
        kaydet({{"olay", "kapat"}, {"nesne", ad()}});
        kapat();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** gorunum) override
    {
        if (!cagri("get_CoreWebView2")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        if (!gorunum) return E_POINTER;
        // By COM's rule the returned pointer carries a reference of its own, which the caller
        // releases.
        gorunum_->AddRef();
        *gorunum = gorunum_;
        return S_OK;
    }

protected:
    void bitti() override
    {
        // Closing has to come before the release, because kapat still calls into gorunum_. If
        // Close already ran, kapat returns at once and only the reference is given up.
        kapat();
        std::exchange(gorunum_, nullptr)->Release();
    }

private:
    // Guard for calls that need an open controller. A call after closing is refused and also
    // recorded with its name, so a test can assert that the program makes none.
    bool cagri(const char* islem)
    {
        if (!giris(islem)) return false;
        if (kapali_) kaydet({{"olay", "kapandiktanSonra"}, {"islem", islem}});
        return !kapali_;
    }
    void kapat()
    {
        if (kapali_) return;
        // Set before anything is torn down: DestroyWindow sends messages while it runs, and a call
        // that comes back in has to find the controller closed already.
        kapali_ = true;
        odakOlayi_.temizle();
        tusOlayi_.temizle();
        gorunum_->kapat();
        // Windows destroys children along with their parent, so the page window may be gone before
        // the controller is closed.
        if (IsWindow(sayfa_)) DestroyWindow(sayfa_);
    }

    Gorunum* gorunum_;
    HWND ust_;
    HWND sayfa_ = nullptr;
    bool kapali_ = false;
    BOOL gorunur_ = TRUE;
    RECT sinir_{};
    double oran_ = 1.0;
    // Shared by MoveFocusRequested, GotFocus and LostFocus; the token alone tells their handlers
    // apart on removal.
    Olay<IUnknown> odakOlayi_;
    Olay<IUnknown> tusOlayi_;
};

LRESULT CALLBACK sayfaIslevi(HWND h, UINT mesaj, WPARAM w, LPARAM l)
{
    if (mesaj == WM_COPYDATA) {
        const auto* veri = reinterpret_cast<const COPYDATASTRUCT*>(l);
        // The bytes are copied by length, as the sender's block need not end in a zero and is
        // valid only during the message. With exceptions off, broken JSON gives a discarded value,
        // which is refused below with FALSE.
        auto komut = nlohmann::json::parse(std::string(static_cast<const char*>(veri->lpData), veri->cbData), nullptr,
                                           false);
        // A large command comes as a file: Wine carries only so much in one message.
        if (komut.is_object() && komut.contains("dosya")) {
            // The command {"dosya": path} is replaced by the content of that file. A file that
            // cannot be read parses as discarded too and is refused in the same way.
            std::ifstream dosya(std::filesystem::path(utf16(komut["dosya"].get<std::string>())), std::ios::binary);
            komut = nlohmann::json::parse(dosya, nullptr, false);
        }
        auto* denetleyici = reinterpret_cast<Denetleyici*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        if (!denetleyici || komut.is_discarded()) return FALSE;
        // The page acts from the message loop, never inside the test's send.
        denetleyici->AddRef();
        // The reference taken above keeps the controller alive until the queued step has run, even
        // if the program releases it first.
        sonra([denetleyici, komut = std::move(komut)] {
            denetleyici->komut(komut);
            denetleyici->Release();
        });
        // TRUE means that the command was queued, not that it was carried out; its effects show up
        // later in the record.
        return TRUE;
    }
    return DefWindowProcW(h, mesaj, w, l);
}

class Ortam final : public Nesne<ICoreWebView2Environment> {
public:
    Ortam() : Nesne("ortam"), kusak_(tarayiciKusagi) {}
    HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
        HWND ust, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* isleyici) override
    {
        if (!giris("CreateCoreWebView2Controller")) return E_UNEXPECTED;
        if (!isleyici) return E_POINTER;
        // An environment made at number 0 fails here once a browser exit has raised the counter to
        // 1. The error is returned directly, and isleyici is not called.
        if (kusak_ != tarayiciKusagi) {
            kaydet({{"olay", "eskiOrtam"}});
            return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        }
        // The runtime reads the default background colour when it makes the web view.
        kaydet({{"olay", "denetleyiciIstendi"}, {"arkaPlan", ortamDegeri(L"WEBVIEW2_DEFAULT_BACKGROUND_COLOR")}});
        // The queued step uses both objects after this method has returned, so each gets a
        // reference now and loses it at the end of the step.
        AddRef();
        isleyici->AddRef();
        sonra(
            [this, ust, isleyici] {
                HRESULT hata = ayarHatasi("TANZO_SAHTE_DENETLEYICI_HATASI");
                // Checked when the step runs and not at the call, because the parent window can be
                // destroyed in between. An error set by the test takes precedence.
                if (SUCCEEDED(hata) && !IsWindow(ust)) hata = HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE);
                if (FAILED(hata)) {
                    isleyici->Invoke(hata, nullptr);
                } else {
                    auto* denetleyici = new Denetleyici(ust);
                    isleyici->Invoke(S_OK, denetleyici);
                    // Gives up the creator's reference. The handler must have taken its own if it
                    // wants to keep the controller.
                    denetleyici->Release();
                }
                isleyici->Release();
                Release();
            },
            ayarSayisi("TANZO_SAHTE_DENETLEYICI_GECIKMESI"));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CreateWebResourceResponse(IStream*, int, LPCWSTR, LPCWSTR,
                                                        ICoreWebView2WebResourceResponse**) override
    {
        return yok("CreateWebResourceResponse");
    }
    HRESULT STDMETHODCALLTYPE get_BrowserVersionString(LPWSTR*) override { return yok("get_BrowserVersionString"); }
    HRESULT STDMETHODCALLTYPE add_NewBrowserVersionAvailable(ICoreWebView2NewBrowserVersionAvailableEventHandler*,
                                                             EventRegistrationToken*) override
    {
        return yok("add_NewBrowserVersionAvailable");
    }
    HRESULT STDMETHODCALLTYPE remove_NewBrowserVersionAvailable(EventRegistrationToken) override
    {
        return yok("remove_NewBrowserVersionAvailable");
    }

private:
    // Value of tarayiciKusagi when this environment was created; it does not change afterwards.
    int kusak_;
};

}  // namespace

HRESULT ortamOlustur(const wchar_t* kullaniciVerisi, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* isleyici)
{
    APTTYPE tur{};
    APTTYPEQUALIFIER nitelik{};
    // The calling thread must have initialized COM as a single-threaded apartment. Without COM the
    // call gives CO_E_NOTINITIALIZED, in any other apartment RPC_E_CHANGED_MODE, and neither case
    // leaves an "ortam" record.
    if (FAILED(CoGetApartmentType(&tur, &nitelik))) return CO_E_NOTINITIALIZED;
    if (tur != APTTYPE_STA && tur != APTTYPE_MAINSTA) return RPC_E_CHANGED_MODE;
    if (!isleyici) return E_POINTER;
    uiIpliginiAl();
    // A static initializer runs once per process, which matters because registering the same class
    // name a second time fails. The remembered result goes into each "ortam" record.
    static const bool sinifVar = [] {
        WNDCLASSW sinif{};
        sinif.lpfnWndProc = sayfaIslevi;
        sinif.hInstance = GetModuleHandleW(nullptr);
        sinif.lpszClassName = kSayfaSinifi;
        sinif.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        return RegisterClassW(&sinif) != 0;
    }();
    // The browser process starts with this process's environment, switches included.
    kaydet({{"olay", "ortam"},
            {"kullaniciVerisi", utf8(kullaniciVerisi)},
            {"sinif", sinifVar},
            {"ortamArgumanlari", ortamDegeri(L"WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS")}});
    isleyici->AddRef();
    // The S_OK below only says that the request was accepted. Whether an environment exists is
    // decided in this step, and the handler hears of it through its first argument.
    sonra([isleyici] {
        const HRESULT hata = ayarHatasi("TANZO_SAHTE_ORTAM_HATASI");
        if (FAILED(hata)) {
            isleyici->Invoke(hata, nullptr);
        } else {
            auto* ortam = new Ortam;
            isleyici->Invoke(S_OK, ortam);
            ortam->Release();
        }
        isleyici->Release();
    });
    return S_OK;
}

}  // namespace sahte
