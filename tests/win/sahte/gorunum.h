// The stand-in web view: it records what the program asks of the page
// (scripts, navigation, posted messages) and raises the page's events when
// the test tells its scripted page to act.
#pragma once

#include "tests/win/sahte/ayarlar.h"
#include "tests/win/sahte/nesne.h"

#include <map>

namespace sahte {

class Gorunum final : public Nesne<ICoreWebView2> {
public:
    Gorunum();

    // The scripted page's actions; each records its outcome.
    void komut(const nlohmann::json& komut);
    // The controller was closed: handlers go, later calls are recorded.
    void kapat();

protected:
    void bitti() override;

public:

    HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** ayarlar) override;
    HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* adres) override;
    HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR adres) override;
    HRESULT STDMETHODCALLTYPE NavigateToString(LPCWSTR belge) override;
#define SAHTE_ABONELIK(Ad, Tur)                                                                          \
    HRESULT STDMETHODCALLTYPE add_##Ad(Tur* isleyici, EventRegistrationToken* belirtec) override         \
    {                                                                                                    \
        return abone(#Ad, isleyici, belirtec);                                                           \
    }                                                                                                    \
    HRESULT STDMETHODCALLTYPE remove_##Ad(EventRegistrationToken belirtec) override { return ayril(#Ad, belirtec); }
    SAHTE_ABONELIK(NavigationStarting, IUnknown)
    SAHTE_ABONELIK(ContentLoading, IUnknown)
    SAHTE_ABONELIK(SourceChanged, IUnknown)
    SAHTE_ABONELIK(HistoryChanged, IUnknown)
    SAHTE_ABONELIK(NavigationCompleted, IUnknown)
    SAHTE_ABONELIK(FrameNavigationStarting, IUnknown)
    SAHTE_ABONELIK(FrameNavigationCompleted, IUnknown)
    SAHTE_ABONELIK(ScriptDialogOpening, IUnknown)
    SAHTE_ABONELIK(PermissionRequested, ICoreWebView2PermissionRequestedEventHandler)
    SAHTE_ABONELIK(ProcessFailed, IUnknown)
    SAHTE_ABONELIK(WebMessageReceived, ICoreWebView2WebMessageReceivedEventHandler)
    SAHTE_ABONELIK(NewWindowRequested, ICoreWebView2NewWindowRequestedEventHandler)
#undef SAHTE_ABONELIK
    HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(
        LPCWSTR betik, ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* isleyici) override;
    HRESULT STDMETHODCALLTYPE RemoveScriptToExecuteOnDocumentCreated(LPCWSTR kimlik) override;
    HRESULT STDMETHODCALLTYPE ExecuteScript(LPCWSTR betik, ICoreWebView2ExecuteScriptCompletedHandler* isleyici) override;
    HRESULT STDMETHODCALLTYPE CapturePreview(INT32, IStream*, IUnknown*) override { return yok("CapturePreview"); }
    HRESULT STDMETHODCALLTYPE Reload() override;
    HRESULT STDMETHODCALLTYPE PostWebMessageAsJson(LPCWSTR json) override { return posta("postaJson", json); }
    HRESULT STDMETHODCALLTYPE PostWebMessageAsString(LPCWSTR metin) override { return posta("postaMetin", metin); }
    HRESULT STDMETHODCALLTYPE CallDevToolsProtocolMethod(LPCWSTR, LPCWSTR, IUnknown*) override
    {
        return yok("CallDevToolsProtocolMethod");
    }
    HRESULT STDMETHODCALLTYPE get_BrowserProcessId(UINT32*) override { return yok("get_BrowserProcessId"); }
    HRESULT STDMETHODCALLTYPE get_CanGoBack(BOOL*) override { return yok("get_CanGoBack"); }
    HRESULT STDMETHODCALLTYPE get_CanGoForward(BOOL*) override { return yok("get_CanGoForward"); }
    HRESULT STDMETHODCALLTYPE GoBack() override { return yok("GoBack"); }
    HRESULT STDMETHODCALLTYPE GoForward() override { return yok("GoForward"); }
    HRESULT STDMETHODCALLTYPE GetDevToolsProtocolEventReceiver(LPCWSTR, IUnknown**) override
    {
        return yok("GetDevToolsProtocolEventReceiver");
    }
    HRESULT STDMETHODCALLTYPE Stop() override { return yok("Stop"); }

private:
    bool cagri(const char* islem);
    HRESULT yok(const char* islem);
    HRESULT abone(const char* ad, IUnknown* isleyici, EventRegistrationToken* belirtec);
    HRESULT ayril(const char* ad, EventRegistrationToken belirtec);
    HRESULT posta(const char* olay, LPCWSTR metin);
    void yeniBelge(const std::wstring& adres);
    void mesajGonder(const nlohmann::json& komut);
    void izinIste(const nlohmann::json& komut);
    void yeniPencereIste(const nlohmann::json& komut);

    Ayarlar* ayarlar_;
    bool kapali_ = false;
    std::wstring adres_ = L"about:blank";
    std::vector<std::wstring> belgeBetikleri_;
    int betikSirasi_ = 0;
    Olay<ICoreWebView2WebMessageReceivedEventHandler> mesajOlayi_;
    Olay<ICoreWebView2PermissionRequestedEventHandler> izinOlayi_;
    Olay<ICoreWebView2NewWindowRequestedEventHandler> yeniPencereOlayi_;
    std::map<std::string, Olay<IUnknown>> digerOlaylar_;   // taken and held, never raised
};

}  // namespace sahte
