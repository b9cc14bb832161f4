// The stand-in web view: it records what the program asks of the page
// (scripts, navigation, posted messages) and raises the page's events when
// the test tells its scripted page to act.
#pragma once

#include "tests/win/sahte/ayarlar.h"
#include "tests/win/sahte/nesne.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace sahte {

class Gorunum final : public Nesne<ICoreWebView2> {
public:
    Gorunum();

    // The scripted page's actions; each records its outcome.
    void komut(const nlohmann::json& komut);
    // The controller was closed: handlers go, later calls are recorded.
    void kapat();

protected:
    // Runs once from Canli::birak, when the count reaches zero. The object is already marked as
    // released by then, so a checked call on it from inside would be recorded as olumdenSonra.
    void bitti() override;

public:

    HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** ayarlar) override;
    HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* adres) override;
    HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR adres) override;
    HRESULT STDMETHODCALLTYPE NavigateToString(LPCWSTR belge) override;
// Writes the add_ and remove_ pair of one event. #Ad turns the event name into text, so
// SAHTE_ABONELIK(ContentLoading, ...) calls abone("ContentLoading", ...) and
// ayril("ContentLoading", ...). Because both come from the same token, a handler is looked for
// under the name it was added with.
#define SAHTE_ABONELIK(Ad, Tur)                                                                          \
    HRESULT STDMETHODCALLTYPE add_##Ad(Tur* isleyici, EventRegistrationToken* belirtec) override         \
    {                                                                                                    \
        return abone(#Ad, isleyici, belirtec);                                                           \
    }                                                                                                    \
    HRESULT STDMETHODCALLTYPE remove_##Ad(EventRegistrationToken belirtec) override { return ayril(#Ad, belirtec); }
    // The first argument must match the interface's own method name after add_, and the second its
    // handler type, or override fails to compile. Starting and completed events of frames reuse
    // the handler types of the main navigation, so only the name tells them apart.
    SAHTE_ABONELIK(NavigationStarting, ICoreWebView2NavigationStartingEventHandler)
    SAHTE_ABONELIK(ContentLoading, ICoreWebView2ContentLoadingEventHandler)
    SAHTE_ABONELIK(SourceChanged, ICoreWebView2SourceChangedEventHandler)
    SAHTE_ABONELIK(HistoryChanged, ICoreWebView2HistoryChangedEventHandler)
    SAHTE_ABONELIK(NavigationCompleted, ICoreWebView2NavigationCompletedEventHandler)
    SAHTE_ABONELIK(FrameNavigationStarting, ICoreWebView2NavigationStartingEventHandler)
    SAHTE_ABONELIK(FrameNavigationCompleted, ICoreWebView2NavigationCompletedEventHandler)
    SAHTE_ABONELIK(ScriptDialogOpening, ICoreWebView2ScriptDialogOpeningEventHandler)
    SAHTE_ABONELIK(PermissionRequested, ICoreWebView2PermissionRequestedEventHandler)
    SAHTE_ABONELIK(ProcessFailed, ICoreWebView2ProcessFailedEventHandler)
    SAHTE_ABONELIK(WebMessageReceived, ICoreWebView2WebMessageReceivedEventHandler)
    SAHTE_ABONELIK(NewWindowRequested, ICoreWebView2NewWindowRequestedEventHandler)
    SAHTE_ABONELIK(DocumentTitleChanged, ICoreWebView2DocumentTitleChangedEventHandler)
    SAHTE_ABONELIK(ContainsFullScreenElementChanged, ICoreWebView2ContainsFullScreenElementChangedEventHandler)
    SAHTE_ABONELIK(WebResourceRequested, ICoreWebView2WebResourceRequestedEventHandler)
    SAHTE_ABONELIK(WindowCloseRequested, ICoreWebView2WindowCloseRequestedEventHandler)
#undef SAHTE_ABONELIK
    HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(
        LPCWSTR betik, ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* isleyici) override;
    HRESULT STDMETHODCALLTYPE RemoveScriptToExecuteOnDocumentCreated(LPCWSTR kimlik) override;
    HRESULT STDMETHODCALLTYPE ExecuteScript(LPCWSTR betik, ICoreWebView2ExecuteScriptCompletedHandler* isleyici) override;
    // The completion handler is never invoked here, so a caller learns of the refusal only from
    // the HRESULT: E_NOTIMPL while the view is alive, E_UNEXPECTED after its last Release.
    HRESULT STDMETHODCALLTYPE CapturePreview(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT, IStream*,
                                             ICoreWebView2CapturePreviewCompletedHandler*) override
    {
        return yok("CapturePreview");
    }
    HRESULT STDMETHODCALLTYPE Reload() override;
    // Both posting methods share posta and differ only in the name passed first, which keeps a
    // JSON message and a plain text apart.
    HRESULT STDMETHODCALLTYPE PostWebMessageAsJson(LPCWSTR json) override { return posta("postaJson", json); }
    HRESULT STDMETHODCALLTYPE PostWebMessageAsString(LPCWSTR metin) override { return posta("postaMetin", metin); }
    // As with CapturePreview, the handler is dropped without a call, and the caller must not wait
    // for it.
    HRESULT STDMETHODCALLTYPE CallDevToolsProtocolMethod(LPCWSTR, LPCWSTR,
                                                         ICoreWebView2CallDevToolsProtocolMethodCompletedHandler*) override
    {
        return yok("CallDevToolsProtocolMethod");
    }
    // The getters that end in yok leave the output variable as the caller had it. The caller has
    // to test the HRESULT before it reads the value.
    HRESULT STDMETHODCALLTYPE get_BrowserProcessId(UINT32*) override { return yok("get_BrowserProcessId"); }
    HRESULT STDMETHODCALLTYPE get_CanGoBack(BOOL*) override { return yok("get_CanGoBack"); }
    HRESULT STDMETHODCALLTYPE get_CanGoForward(BOOL*) override { return yok("get_CanGoForward"); }
    HRESULT STDMETHODCALLTYPE GoBack() override { return yok("GoBack"); }
    HRESULT STDMETHODCALLTYPE GoForward() override { return yok("GoForward"); }
    // The receiver pointer is not set to null on refusal, so it must not be used or released after
    // a failure.
    HRESULT STDMETHODCALLTYPE GetDevToolsProtocolEventReceiver(LPCWSTR,
                                                               ICoreWebView2DevToolsProtocolEventReceiver**) override
    {
        return yok("GetDevToolsProtocolEventReceiver");
    }
    HRESULT STDMETHODCALLTYPE Stop() override { return yok("Stop"); }
    // No text is allocated, so there is nothing for the caller to free with CoTaskMemFree.
    HRESULT STDMETHODCALLTYPE get_DocumentTitle(LPWSTR*) override { return yok("get_DocumentTitle"); }
    HRESULT STDMETHODCALLTYPE AddHostObjectToScript(LPCWSTR, VARIANT*) override { return yok("AddHostObjectToScript"); }
    HRESULT STDMETHODCALLTYPE RemoveHostObjectFromScript(LPCWSTR) override { return yok("RemoveHostObjectFromScript"); }
    HRESULT STDMETHODCALLTYPE OpenDevToolsWindow() override { return yok("OpenDevToolsWindow"); }
    HRESULT STDMETHODCALLTYPE get_ContainsFullScreenElement(BOOL*) override
    {
        return yok("get_ContainsFullScreenElement");
    }
    // A handler for WebResourceRequested can be offered through its add_ method, but the filter
    // itself is refused and recorded.
    HRESULT STDMETHODCALLTYPE AddWebResourceRequestedFilter(LPCWSTR, COREWEBVIEW2_WEB_RESOURCE_CONTEXT) override
    {
        return yok("AddWebResourceRequestedFilter");
    }
    HRESULT STDMETHODCALLTYPE RemoveWebResourceRequestedFilter(LPCWSTR, COREWEBVIEW2_WEB_RESOURCE_CONTEXT) override
    {
        return yok("RemoveWebResourceRequestedFilter");
    }

private:
    bool cagri(const char* islem);
    HRESULT abone(const char* ad, IUnknown* isleyici, EventRegistrationToken* belirtec);
    HRESULT ayril(const char* ad, EventRegistrationToken belirtec);
    HRESULT posta(const char* olay, LPCWSTR metin);
    void yeniBelge(const std::wstring& adres);
    void gezin(const std::wstring& adres, bool sayfadan);
    void gezintileriSurdur();
    void mesajGonder(const nlohmann::json& komut);
    void izinIste(const nlohmann::json& komut);
    void yeniPencereIste(const nlohmann::json& komut);
    void surecHatasi(const nlohmann::json& komut);
    void sayfadanGit(const nlohmann::json& komut);

    Ayarlar* ayarlar_;
    bool kapali_ = false;
    std::wstring adres_ = L"about:blank";
    int gezintiler_ = 0;   // navigations started whose document has not yet been created
    UINT64 sonGezinti_ = 0;   // id of the latest navigation
    // While set, every navigation to a web address fails with this WebErrorStatus, as without network.
    std::optional<INT32> agHatasi_;
    // While set, navigations wait for the command "gezintiSurdur" before they start.
    bool gezintiBeklet_ = false;
    std::vector<std::function<void()>> bekleyenGezintiler_;
    struct BelgeBetigi {
        std::wstring metin;
        bool hazir;   // its addition has completed
    };
    std::vector<BelgeBetigi> belgeBetikleri_;
    Olay<ICoreWebView2WebMessageReceivedEventHandler> mesajOlayi_;
    Olay<ICoreWebView2PermissionRequestedEventHandler> izinOlayi_;
    Olay<ICoreWebView2NewWindowRequestedEventHandler> yeniPencereOlayi_;
    Olay<ICoreWebView2ProcessFailedEventHandler> surecOlayi_;
    Olay<ICoreWebView2NavigationStartingEventHandler> gezintiBasliyor_;
    Olay<ICoreWebView2NavigationCompletedEventHandler> gezintiBitti_;
    std::map<std::string, Olay<IUnknown>> digerOlaylar_;   // taken and held, never raised
};

}  // namespace sahte
