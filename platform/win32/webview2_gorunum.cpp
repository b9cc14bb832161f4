// The web view host on Win32 + WebView2: the window of Cerceve with a
// WebView2 controller filling its client area, and the page bridge.
#include "platform/platform.h"
#include "platform/win32/acilamadi.h"
#include "platform/win32/ayri_pencere.h"
#include "platform/win32/cerceve.h"
#include "platform/win32/gezinti_hatasi.h"
#include "platform/win32/gorunum_ayarlari.h"
#include "platform/win32/izin.h"
#include "platform/win32/metin.h"
#include "platform/win32/yukleyici.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tanzo::platform {

namespace {

using namespace wv2;

// WebView2's message channel: calls go up with postMessage, each answer comes
// down as one text to the page's message listener.
constexpr const char* kKanal = R"JS(function(teslim, metinden) {
  var kanal = window.chrome.webview;
  kanal.addEventListener("message", function(e) { metinden(e.data); });
  return function(s) { kanal.postMessage(s); };
})JS";

[[noreturn]] void olumcul(const char* adim, HRESULT sonuc)
{
    std::fprintf(stderr, "%s failed with %08x\n", adim, static_cast<unsigned>(sonuc));
    std::fflush(stderr);
    ExitProcess(1);
}

// What the creation callbacks share with the creating code; they may outlive it
// when creation is abandoned.
struct Gomme {
    HWND hwnd = nullptr;
    bool vazgecildi = false;
    HRESULT hata = S_OK;   // of the step that failed
    Ref<ICoreWebView2Environment> ortam;
    Ref<ICoreWebView2Controller> denetleyici;
};

// The runtime adds a document script only when its completion arrives: a
// navigation waits for every script added before it, or its document would
// start without them. Only the last navigation asked for meanwhile is kept.
struct BekleyenBetikler {
    int bekleyen = 0;
    std::function<void()> gezinti;

    void sonra(std::function<void()> git)
    {
        if (bekleyen) gezinti = std::move(git);
        else git();
    }
    void biri()
    {
        if (--bekleyen == 0 && gezinti) std::exchange(gezinti, nullptr)();
    }
};

// How embedding ended: the user may close the window while the runtime is still starting.
enum class GommeSonucu { Hazir, Basarisiz, Kapandi };

std::wstring profilKlasoruSec(const PencereSecenekleri& s)
{
    if (!s.profilKlasoru.empty()) return genis(s.profilKlasoru);
    const std::string calisan = calisanDosya();
    return genis(ortam("APPDATA").value_or("") + "\\" + calisan.substr(calisan.find_last_of('\\') + 1));
}

class WebView2Gorunum final : public WebView {
public:
    WebView2Gorunum(std::unique_ptr<Cerceve> kayit, const PencereSecenekleri& s)
        : kayit_(std::move(kayit)), secenekler_(s) {}
    // A completion that arrives after the window has gone starts no navigation.
    ~WebView2Gorunum() override
    {
        // Calls still running off the window's thread answer through this view.
        baglantilariBirak();
        betikler_->gezinti = nullptr;
    }

    // Creates environment and controller, waiting in a nested loop. On failure
    // `neden` gets what the user is to be told.
    GommeSonucu gom(const std::wstring& profil, std::string& neden)
    {
        auto gomme = std::make_shared<Gomme>();
        gomme->hwnd = kayit_->hwnd();
        // A failed step is reported and ends the wait; the caller shows why the window did not open.
        auto basarisiz = [gomme](const char* bicim, HRESULT hata) {
            std::fprintf(stderr, bicim, static_cast<unsigned>(hata));
            std::fputc('\n', stderr);
            gomme->hata = FAILED(hata) ? hata : E_UNEXPECTED;
            return S_OK;
        };
        auto* ortamBitti = isleyici<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
            [gomme, basarisiz](HRESULT hata, ICoreWebView2Environment* ortam) -> HRESULT {
                if (gomme->vazgecildi) return S_OK;
                if (FAILED(hata) || !ortam) return basarisiz("Creating environment failed with %08x", hata);
                gomme->ortam = Ref<ICoreWebView2Environment>::odunc(ortam);
                auto* denetleyiciBitti = isleyici<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
                    [gomme, basarisiz](HRESULT hata, ICoreWebView2Controller* denetleyici) -> HRESULT {
                        if (gomme->vazgecildi) {
                            if (denetleyici) denetleyici->Close();
                            return S_OK;
                        }
                        if (FAILED(hata) || !denetleyici)
                            return basarisiz("Creating controller failed with %08x", hata);
                        gomme->denetleyici = Ref<ICoreWebView2Controller>::odunc(denetleyici);
                        return S_OK;
                    });
                const HRESULT baslangic = ortam->CreateCoreWebView2Controller(gomme->hwnd, denetleyiciBitti);
                denetleyiciBitti->Release();
                if (FAILED(baslangic)) return basarisiz("Creating controller failed with %08x", baslangic);
                return S_OK;
            });
        const auto sonuc = ortamOlusturmayaBasla(profil, ortamBitti);
        ortamBitti->Release();
        if (!sonuc.basarili()) {
            std::fprintf(stderr, "Error calling Webview2Loader: %s\n", sonuc.hata().metin.c_str());
            neden = calismaZamaniYokMetni();
            return GommeSonucu::Basarisiz;
        }
        if (FAILED(sonuc.deger())) {
            std::fprintf(stderr, "Result: %08x\n", static_cast<unsigned>(sonuc.deger()));
            neden = acilamadiMetni(sonuc.deger(), dar(profil));
            return GommeSonucu::Basarisiz;
        }

        MSG m;
        while (!gomme->denetleyici && SUCCEEDED(gomme->hata)) {
            if (GetMessageW(&m, nullptr, 0, 0) <= 0) {
                // The window was closed meanwhile: the quit is the outer loop's, so it goes back.
                gomme->vazgecildi = true;
                PostQuitMessage(static_cast<int>(m.wParam));
                return GommeSonucu::Kapandi;
            }
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
        if (FAILED(gomme->hata)) {
            neden = acilamadiMetni(gomme->hata, dar(profil));
            return GommeSonucu::Basarisiz;
        }
        if (const HRESULT h = gomme->denetleyici->get_CoreWebView2(webview_.yaz()); FAILED(h) || !webview_)
            olumcul("get_CoreWebView2", h);
        ortam_ = std::move(gomme->ortam);
        olaylariBagla();
        kayit_->denetleyiciVer(std::move(gomme->denetleyici));
        return GommeSonucu::Hazir;
    }

    void ayarla()
    {
        if (const AyarHatasi hata = gorunumuAyarla(webview_.get(), secenekler_); hata.adim)
            olumcul(hata.adim, hata.sonuc);
    }

    Tutamac Window() override { return kayit_->hwnd(); }

    // A window closed while its web view was being made has none: the page operations do nothing.
    void Init(const std::string& betik) override
    {
        auto g = u16(betik);
        if (!g || !webview_) return;
        eklenenBetikler_.push_back(*g);
        betikEkle(*g);
    }
    void Eval(const std::string& betik) override
    {
        if (auto g = u16(betik); g && webview_) webview_->ExecuteScript(g->c_str(), nullptr);
    }
    void Navigate(const std::string& adres) override
    {
        if (auto g = u16(adres); g && webview_) gez([this, g = std::move(*g)] { webview_->Navigate(g.c_str()); });
    }
    void SetHtml(const std::string& belge) override
    {
        if (auto g = u16(belge); g && webview_)
            gez([this, g = std::move(*g)] {
                if (const HRESULT h = webview_->NavigateToString(g.c_str()); FAILED(h))
                    std::fprintf(stderr, "NavigateToString failed with %08x\n", static_cast<unsigned>(h));
            });
    }
    void SetTitle(const std::string& baslik) override
    {
        SetWindowTextW(kayit_->hwnd(), u16(baslik).value_or(L"").c_str());
    }
    void SetSize(int genislik, int yukseklik, Ipucu ipucu) override { kayit_->setSize(genislik, yukseklik, ipucu); }
    void Dispatch(std::function<void()> islev) override { kayit_->dispatch(std::move(islev)); }
    void Run() override { kayit_->run(); }
    void Terminate() override { kayit_->terminate(); }
    void Destroy() override { PostMessageW(kayit_->hwnd(), WM_CLOSE, 0, 0); }

private:
    void betikEkle(const std::wstring& betik)
    {
        ++betikler_->bekleyen;
        auto* bitti = isleyici<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler>(
            [betikler = betikler_](HRESULT, LPCWSTR) -> HRESULT {
                betikler->biri();
                return S_OK;
            });
        if (FAILED(webview_->AddScriptToExecuteOnDocumentCreated(betik.c_str(), bitti))) betikler_->biri();
        bitti->Release();
    }

    // The document is shown again when the web view is made anew.
    void gez(std::function<void()> git)
    {
        sonGezinti_ = git;
        betikler_->sonra(std::move(git));
    }

    // A process of the runtime failed. The browser's takes the web view with it:
    // a new one is made in this window and shown the same document. A page's is
    // reloaded. A second failure within a minute is told to the user first, so a
    // page that keeps failing does not start over and over unattended.
    void surecHatasi(bool tarayici)
    {
        if (kurtariliyor_) return;
        kurtariliyor_ = true;
        const auto simdi = std::chrono::steady_clock::now();
        if (sonHata_ && simdi - *sonHata_ < std::chrono::minutes(1))
            mesaj(secenekler_.baslik, "Sayfanın çalıştığı süreç bir dakika içinde ikinci kez durdu. Tamam'a "
                                      "bastığınızda sayfa yeniden açılacak.");
        sonHata_ = simdi;
        if (!tarayici) {
            if (webview_) webview_->Reload();
        } else {
            yenidenGom();
        }
        kurtariliyor_ = false;
    }

    void yenidenGom()
    {
        kayit_->denetleyiciVer({});
        webview_.sifirla();
        ortam_.sifirla();
        gezintiAdresleri_.clear();
        betikler_->gezinti = nullptr;
        betikler_ = std::make_shared<BekleyenBetikler>();
        std::string neden;
        switch (gom(profilKlasoruSec(secenekler_), neden)) {
        case GommeSonucu::Hazir:
            ayarla();
            for (const std::wstring& betik : eklenenBetikler_) betikEkle(betik);
            if (sonGezinti_) betikler_->sonra(sonGezinti_);
            break;
        case GommeSonucu::Kapandi:
            break;
        case GommeSonucu::Basarisiz:
            mesaj("TANZO", neden);
            Terminate();
            break;
        }
    }

    // The answer as data, in the one-text form; its content is converted
    // straight behind the head, so a large answer is copied once.
    void yanitGonder(const Yanit& yanit)
    {
        if (!webview_) return;   // a web view made anew after a failure answers only its own page
        std::wstring ileti = genis(yanitBasligi(yanit));
        const std::string& icerik = yanit.cevap.icerik;
        if (!icerik.empty()) {
            const int n = MultiByteToWideChar(CP_UTF8, 0, icerik.data(), static_cast<int>(icerik.size()), nullptr, 0);
            const std::size_t bas = ileti.size();
            ileti.resize(bas + static_cast<std::size_t>(n));
            MultiByteToWideChar(CP_UTF8, 0, icerik.data(), static_cast<int>(icerik.size()), ileti.data() + bas, n);
        }
        webview_->PostWebMessageAsString(ileti.c_str());
    }

    void cagriyiIsle(const std::string& cagri)
    {
        try {
            sayfaMesaji(cagri, [this](Yanit&& yanit) { yanitGonder(yanit); });
        } catch (const std::exception& e) {
            std::fprintf(stderr, "page message dropped: %s\n", e.what());
        }
    }

    void olaylariBagla()
    {
        EventRegistrationToken belirtec{};
        auto* mesajGeldi = isleyici<ICoreWebView2WebMessageReceivedEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs* olay) -> HRESULT {
                LPWSTR metin = nullptr;
                // The binding runs from the loop after this handler has returned: one that
                // shows a box would otherwise run a message loop inside the runtime's event.
                try {
                    if (SUCCEEDED(olay->TryGetWebMessageAsString(&metin)) && metin)
                        Dispatch([this, cagri = dar(metin)] { cagriyiIsle(cagri); });
                    else
                        std::fprintf(stderr, "invalid RPC message: not a text message\n");
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "page message dropped: %s\n", e.what());
                }
                CoTaskMemFree(metin);
                return S_OK;
            });
        webview_->add_WebMessageReceived(mesajGeldi, &belirtec);
        mesajGeldi->Release();

        auto* izinIstendi = isleyici<ICoreWebView2PermissionRequestedEventHandler>(
            [](ICoreWebView2*, ICoreWebView2PermissionRequestedEventArgs* olay) -> HRESULT {
                COREWEBVIEW2_PERMISSION_KIND tur{};
                if (FAILED(olay->get_PermissionKind(&tur))) return S_OK;
                LPWSTR adres = nullptr;
                olay->get_Uri(&adres);
                const auto durum = izinDurumu(tur, adres ? dar(adres) : std::string());
                CoTaskMemFree(adres);
                if (durum != COREWEBVIEW2_PERMISSION_STATE_DEFAULT) olay->put_State(durum);
                return S_OK;
            });
        webview_->add_PermissionRequested(izinIstendi, &belirtec);
        izinIstendi->Release();

        auto* yeniPencereIstendi = isleyici<ICoreWebView2NewWindowRequestedEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* olay) -> HRESULT {
                try {
                    yeniPencere(olay);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "new window request dropped: %s\n", e.what());
                }
                return S_OK;
            });
        webview_->add_NewWindowRequested(yeniPencereIstendi, &belirtec);
        yeniPencereIstendi->Release();

        auto* surecDurdu = isleyici<ICoreWebView2ProcessFailedEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* olay) -> HRESULT {
                COREWEBVIEW2_PROCESS_FAILED_KIND tur{};
                if (FAILED(olay->get_ProcessFailedKind(&tur))) return S_OK;
                // From the loop: making the web view anew waits in a loop of its own, and a box is one.
                if (tur == COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED)
                    Dispatch([this] { surecHatasi(true); });
                else if (tur == COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED ||
                         tur == COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_UNRESPONSIVE)
                    Dispatch([this] { surecHatasi(false); });
                return S_OK;
            });
        webview_->add_ProcessFailed(surecDurdu, &belirtec);
        surecDurdu->Release();

        if (secenekler_.yuklenemedi) gezintiHatalariniBagla();
        if (secenekler_.belgeGelinceGoster) ilkGezintidenSonraGoster();
    }

    // A window that waits for its first document shows once its first navigation has
    // completed, failed or not; from the loop, as showing moves the focus into the web view.
    void ilkGezintidenSonraGoster()
    {
        EventRegistrationToken belirtec{};
        auto* bitti = isleyici<ICoreWebView2NavigationCompletedEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs*) -> HRESULT {
                Dispatch([this] { kayit_->ilkKezGoster(); });
                return S_OK;
            });
        webview_->add_NavigationCompleted(bitti, &belirtec);
        bitti->Release();
    }

    // A top document at a web address that failed for want of the network gets the
    // window's own page instead of the runtime's. The completion names no address:
    // each navigation's is kept from its start (and its redirects) under its id.
    void gezintiHatalariniBagla()
    {
        EventRegistrationToken belirtec{};
        auto* basladi = isleyici<ICoreWebView2NavigationStartingEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* olay) -> HRESULT {
                UINT64 kimlik = 0;
                LPWSTR adres = nullptr;
                if (SUCCEEDED(olay->get_NavigationId(&kimlik)) && SUCCEEDED(olay->get_Uri(&adres)) && adres)
                    gezintiAdresleri_[kimlik] = dar(adres);
                CoTaskMemFree(adres);
                return S_OK;
            });
        webview_->add_NavigationStarting(basladi, &belirtec);
        basladi->Release();

        auto* bitti = isleyici<ICoreWebView2NavigationCompletedEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs* olay) -> HRESULT {
                UINT64 kimlik = 0;
                if (FAILED(olay->get_NavigationId(&kimlik))) return S_OK;
                const auto kayit = gezintiAdresleri_.extract(kimlik);
                BOOL basarili = TRUE;
                COREWEBVIEW2_WEB_ERROR_STATUS durum{};
                if (kayit.empty() || FAILED(olay->get_IsSuccess(&basarili)) || basarili ||
                    FAILED(olay->get_WebErrorStatus(&durum)))
                    return S_OK;
                const std::string& adres = kayit.mapped();
                const auto neden = yuklemeHatasi(durum);
                if (neden && (adres.starts_with("http://") || adres.starts_with("https://")))
                    Dispatch([this, adres, neden = *neden] { secenekler_.yuklenemedi(adres, neden); });
                return S_OK;
            });
        webview_->add_NavigationCompleted(bitti, &belirtec);
        bitti->Release();
    }

    void yeniPencere(ICoreWebView2NewWindowRequestedEventArgs* olay)
    {
        if (!secenekler_.yeniPencere) return;
        LPWSTR adres = nullptr;
        if (FAILED(olay->get_Uri(&adres)) || !adres) return;
        const std::string hedef = dar(adres);
        CoTaskMemFree(adres);
        LPWSTR kaynak = nullptr;
        webview_->get_Source(&kaynak);
        const std::string belge = kaynak ? dar(kaynak) : "";
        CoTaskMemFree(kaynak);
        switch (secenekler_.yeniPencere(hedef, belge)) {
        case YeniPencere::Burada:
            olay->put_Handled(TRUE);
            Navigate(hedef);
            break;
        case YeniPencere::Disarida:
            olay->put_Handled(TRUE);
            break;
        case YeniPencere::Ayri:
            ayriPencereAc(olay);
            break;
        }
    }

    void ayriPencereAc(ICoreWebView2NewWindowRequestedEventArgs* olay)
    {
        auto pencere = AyriPencere::ac(kayit_->hwnd(), ortam_.get(), olay, secenekler_, [this](AyriPencere* kapanan) {
            // Destroyed from the queue, not inside its own window procedure.
            Dispatch([this, kapanan] {
                std::erase_if(ayrilar_, [kapanan](const auto& p) { return p.get() == kapanan; });
            });
        });
        if (pencere) ayrilar_.push_back(std::move(pencere));
    }

    // Declared first so the web view is released before the window and its controller go.
    std::unique_ptr<Cerceve> kayit_;
    PencereSecenekleri secenekler_;
    Ref<ICoreWebView2Environment> ortam_;
    Ref<ICoreWebView2> webview_;
    std::shared_ptr<BekleyenBetikler> betikler_ = std::make_shared<BekleyenBetikler>();
    std::vector<std::wstring> eklenenBetikler_;   // every document script, for a web view made anew
    std::function<void()> sonGezinti_;
    std::map<UINT64, std::string> gezintiAdresleri_;   // of the navigations under way, by id
    std::optional<std::chrono::steady_clock::time_point> sonHata_;   // of a runtime process
    bool kurtariliyor_ = false;
    std::vector<std::unique_ptr<AyriPencere>> ayrilar_;   // go before this window's web view
};

}  // namespace

std::unique_ptr<WebView> NewWithOptions(const PencereSecenekleri& secenekler, std::string* neden)
{
    std::string sebep = "Program penceresi oluşturulamadı.";
    auto kayit = Cerceve::olustur(secenekler);
    if (!kayit) {
        if (neden) *neden = sebep;
        return nullptr;
    }
    auto gorunum = std::make_unique<WebView2Gorunum>(std::move(kayit), secenekler);
    switch (gorunum->gom(profilKlasoruSec(secenekler), sebep)) {
    case GommeSonucu::Hazir:
        gorunum->Init(BaglantiTablosu::kopru(kKanal));
        gorunum->ayarla();
        return gorunum;
    case GommeSonucu::Kapandi:
        // The user closed the window: its loop ends at once, with no error to report.
        return gorunum;
    case GommeSonucu::Basarisiz:
        break;
    }
    // Without a web view the window is destroyed right here (not closed through
    // a posted WM_CLOSE, whose quit message would end the caller's message box).
    if (neden) *neden = sebep;
    return nullptr;
}

}  // namespace tanzo::platform
