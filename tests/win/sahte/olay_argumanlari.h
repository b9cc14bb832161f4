// Event-argument objects of the events the scripted page raises.
#pragma once

#include "tests/win/sahte/nesne.h"

#include <functional>
#include <optional>

namespace sahte {

// Calls `bitti` once, when the handler completes it.
class Erteleme final : public Nesne<ICoreWebView2Deferral> {
public:
    explicit Erteleme(std::function<void()> bitti) : Nesne("erteleme"), bitti_(std::move(bitti)) {}
    HRESULT STDMETHODCALLTYPE Complete() override
    {
        if (!giris("Complete")) return E_UNEXPECTED;
        // The callback is taken out before it is called, so a second Complete, even one made from
        // inside the callback, does nothing and still returns S_OK.
        if (bitti_) std::exchange(bitti_, nullptr)();
        return S_OK;
    }

private:
    std::function<void()> bitti_;
};

// The page posted a text (`metin`) or any other JSON value (`json` only).
class MesajArgumanlari final : public Nesne<ICoreWebView2WebMessageReceivedEventArgs> {
public:
    MesajArgumanlari(std::wstring kaynak, std::optional<std::wstring> metin, std::wstring json)
        : Nesne("mesajArgumanlari"), kaynak_(std::move(kaynak)), metin_(std::move(metin)), json_(std::move(json)) {}
    HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* kaynak) override { return ver("get_Source", kaynak_, kaynak); }
    HRESULT STDMETHODCALLTYPE get_WebMessageAsJson(LPWSTR* json) override
    {
        return ver("get_WebMessageAsJson", json_, json);
    }
    HRESULT STDMETHODCALLTYPE TryGetWebMessageAsString(LPWSTR* metin) override
    {
        // An absent text differs from an empty one: an empty string posted by the page takes the
        // normal path below and returns S_OK. Here the output is cleared, and giris still runs so
        // that a call after release is recorded.
        if (!metin_) {
            if (metin) *metin = nullptr;
            return giris("TryGetWebMessageAsString") ? E_INVALIDARG : E_UNEXPECTED;
        }
        return ver("TryGetWebMessageAsString", *metin_, metin);
    }

private:
    // Shared by the text getters: the life check comes first so that a late call is recorded even
    // with a null pointer. The caller gets its own copy and frees it with CoTaskMemFree.
    HRESULT ver(const char* islem, const std::wstring& deger, LPWSTR* cikti)
    {
        if (!giris(islem)) return E_UNEXPECTED;
        if (!cikti) return E_POINTER;
        *cikti = gorevBellegi(deger);
        return S_OK;
    }
    std::wstring kaynak_;
    std::optional<std::wstring> metin_;
    std::wstring json_;
};

// What a permission and a new-window request share: the address asked for,
// and an answer that is final when the handlers return or, when one of them
// took a deferral, when that deferral completes.
template <class Arayuz>
class Istek : public Nesne<Arayuz> {
public:
    // Must be set before the event is raised. ertelemeVer moves the callback into the deferral, so
    // one set afterwards would not be run by it.
    void bittiginde(std::function<void()> bitti) { bitti_ = std::move(bitti); }
    bool ertelendi() const { return ertelendi_; }
    // Gives the answer at once if no deferral was taken. After GetDeferral the callback has moved
    // away, so this call does nothing, and a repeated call does nothing either.
    void bitir()
    {
        if (bitti_) std::exchange(bitti_, nullptr)();
    }

protected:
    Istek(const char* tur, std::wstring adres) : Nesne<Arayuz>(tur), adres_(std::move(adres)) {}
    HRESULT adresVer(LPWSTR* adres)
    {
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        if (!this->giris("get_Uri")) return E_UNEXPECTED;
        if (!adres) return E_POINTER;
        *adres = gorevBellegi(adres_);
        return S_OK;
    }
    HRESULT ertelemeVer(ICoreWebView2Deferral** erteleme)
    {
        if (!this->giris("GetDeferral")) return E_UNEXPECTED;
        if (!erteleme) return E_POINTER;
        // Stays true after the deferral completes; it tells that one was taken, not that one is
        // still open.
        ertelendi_ = true;
        // The request lives until the deferral completes.
        this->AddRef();
        *erteleme = new Erteleme([this, bitti = std::exchange(bitti_, nullptr)] {
            // Only the first deferral carries the callback. If two are taken, completing the first
            // gives the answer and the second finds bitti empty, but each still releases its own
            // reference.
            if (bitti) bitti();
            // Comes after the callback, which may still read the answer from this object. A
            // deferral that is never completed keeps this reference, and sonKayit then lists the
            // request as alive.
            this->Release();
        });
        return S_OK;
    }

private:
    std::wstring adres_;
    std::function<void()> bitti_;
    bool ertelendi_ = false;
};

// The handler writes its decision with put_State, and the side that raised the event reads it with
// durum() once the request is final.
class IzinArgumanlari final : public Istek<ICoreWebView2PermissionRequestedEventArgs> {
public:
    // The kind is kept as a plain number and cast without a range check, so a test can also send a
    // value the enumeration does not name.
    IzinArgumanlari(std::wstring adres, INT32 tur) : Istek("izinArgumanlari", std::move(adres)), tur_(tur) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* adres) override { return adresVer(adres); }
    HRESULT STDMETHODCALLTYPE get_PermissionKind(COREWEBVIEW2_PERMISSION_KIND* tur) override
    {
        if (!giris("get_PermissionKind")) return E_UNEXPECTED;
        if (!tur) return E_POINTER;
        *tur = static_cast<COREWEBVIEW2_PERMISSION_KIND>(tur_);
        return S_OK;
    }
    // A permission request always counts as started by the user; only the new-window request takes
    // this from its creator.
    HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* kullanici) override
    {
        if (!giris("get_IsUserInitiated")) return E_UNEXPECTED;
        if (!kullanici) return E_POINTER;
        *kullanici = TRUE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_State(COREWEBVIEW2_PERMISSION_STATE* durum) override
    {
        if (!giris("get_State")) return E_UNEXPECTED;
        if (!durum) return E_POINTER;
        *durum = durum_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_State(COREWEBVIEW2_PERMISSION_STATE durum) override
    {
        if (!giris("put_State")) return E_UNEXPECTED;
        // The last written state wins; without a write it stays at DEFAULT.
        durum_ = durum;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral** erteleme) override { return ertelemeVer(erteleme); }
    // Skips giris, so it can be read after the last Release without leaving a record.
    COREWEBVIEW2_PERMISSION_STATE durum() const { return durum_; }


private:
    INT32 tur_;
    COREWEBVIEW2_PERMISSION_STATE durum_ = COREWEBVIEW2_PERMISSION_STATE_DEFAULT;
};

class YeniPencereArgumanlari final : public Istek<ICoreWebView2NewWindowRequestedEventArgs> {
public:
    YeniPencereArgumanlari(std::wstring adres, bool kullanici)
        : Istek("yeniPencereArgumanlari", std::move(adres)), kullanici_(kullanici) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* adres) override { return adresVer(adres); }
    HRESULT STDMETHODCALLTYPE put_NewWindow(ICoreWebView2* yeni) override
    {
        if (!giris("put_NewWindow")) return E_UNEXPECTED;
        // The new window gains its reference before the old one loses its own, so putting the same
        // window twice cannot drop it to zero in between. Null clears the choice.
        if (yeni) yeni->AddRef();
        if (yeni_) yeni_->Release();
        yeni_ = yeni;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_NewWindow(ICoreWebView2** yeni) override
    {
        if (!giris("get_NewWindow")) return E_UNEXPECTED;
        if (!yeni) return E_POINTER;
        // The caller receives a reference of its own to release. With no window set, the result is
        // null and S_OK.
        if (yeni_) yeni_->AddRef();
        *yeni = yeni_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Handled(BOOL islendi) override
    {
        if (!giris("put_Handled")) return E_UNEXPECTED;
        islendi_ = islendi;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Handled(BOOL* islendi) override
    {
        if (!giris("get_Handled")) return E_UNEXPECTED;
        if (!islendi) return E_POINTER;
        *islendi = islendi_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* kullanici) override
    {
        if (!giris("get_IsUserInitiated")) return E_UNEXPECTED;
        if (!kullanici) return E_POINTER;
        *kullanici = kullanici_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral** erteleme) override { return ertelemeVer(erteleme); }
    HRESULT STDMETHODCALLTYPE get_WindowFeatures(ICoreWebView2WindowFeatures** ozellikler) override
    {
        if (!giris("get_WindowFeatures")) return E_UNEXPECTED;
        // Unlike the refusals through yok, this one leaves no record, and it accepts a null
        // pointer.
        if (ozellikler) *ozellikler = nullptr;
        return E_NOTIMPL;
    }
    bool islendi() const { return islendi_; }
    // Turns false again after yeniPencereyiBirak, so it has to be asked before that call.
    bool yeniPencereVerildi() const { return yeni_ != nullptr; }

    // The opener gives up the window it was handed, as the runtime does once it is shown.
    void yeniPencereyiBirak()
    {
        // The member is cleared before Release, so a repeated call does nothing. The last Release
        // of this object does not let go of the window; only this method and put_NewWindow do.
        if (yeni_) std::exchange(yeni_, nullptr)->Release();
    }

private:
    bool kullanici_;
    ICoreWebView2* yeni_ = nullptr;
    BOOL islendi_ = FALSE;
};

// A process of the runtime failed: the kind the test names.
class SurecHatasiArgumanlari final : public Nesne<ICoreWebView2ProcessFailedEventArgs> {
public:
    // Kept as a number like the permission kind, and cast only when the handler asks for it.
    explicit SurecHatasiArgumanlari(INT32 tur) : Nesne("surecHatasiArgumanlari"), tur_(tur) {}
    HRESULT STDMETHODCALLTYPE get_ProcessFailedKind(COREWEBVIEW2_PROCESS_FAILED_KIND* tur) override
    {
        if (!giris("get_ProcessFailedKind")) return E_UNEXPECTED;
        if (!tur) return E_POINTER;
        *tur = static_cast<COREWEBVIEW2_PROCESS_FAILED_KIND>(tur_);
        return S_OK;
    }

private:
    INT32 tur_;
};

// A top-level navigation begins: its address and id. The stand-in's navigations
// are never redirected and never cancelled.
class GezintiBaslangici final : public Nesne<ICoreWebView2NavigationStartingEventArgs> {
public:
    GezintiBaslangici(std::wstring adres, UINT64 kimlik, bool kullanici)
        : Nesne("gezintiBaslangici"), adres_(std::move(adres)), kimlik_(kimlik), kullanici_(kullanici) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* adres) override
    {
        if (!giris("get_Uri")) return E_UNEXPECTED;
        if (!adres) return E_POINTER;
        *adres = gorevBellegi(adres_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* kullanici) override { return deger("get_IsUserInitiated", kullanici_, kullanici); }
    HRESULT STDMETHODCALLTYPE get_IsRedirected(BOOL* yonlendirme) override { return deger("get_IsRedirected", FALSE, yonlendirme); }
    HRESULT STDMETHODCALLTYPE get_RequestHeaders(ICoreWebView2HttpRequestHeaders**) override
    {
        return yok("get_RequestHeaders");
    }
    HRESULT STDMETHODCALLTYPE get_Cancel(BOOL* iptal) override { return deger("get_Cancel", FALSE, iptal); }
    HRESULT STDMETHODCALLTYPE put_Cancel(BOOL) override { return yok("put_Cancel"); }
    HRESULT STDMETHODCALLTYPE get_NavigationId(UINT64* kimlik) override { return deger("get_NavigationId", kimlik_, kimlik); }

private:
    template <class T, class U>
    HRESULT deger(const char* islem, U verilen, T* cikti)
    {
        if (!giris(islem)) return E_UNEXPECTED;
        if (!cikti) return E_POINTER;
        *cikti = static_cast<T>(verilen);
        return S_OK;
    }
    std::wstring adres_;
    UINT64 kimlik_;
    bool kullanici_;
};

// A top-level navigation ended: whether it succeeded and, when not, why.
class GezintiSonu final : public Nesne<ICoreWebView2NavigationCompletedEventArgs> {
public:
    GezintiSonu(UINT64 kimlik, bool basarili, INT32 durum)
        : Nesne("gezintiSonu"), kimlik_(kimlik), basarili_(basarili), durum_(durum) {}
    HRESULT STDMETHODCALLTYPE get_IsSuccess(BOOL* basarili) override
    {
        if (!giris("get_IsSuccess")) return E_UNEXPECTED;
        if (!basarili) return E_POINTER;
        *basarili = basarili_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_WebErrorStatus(COREWEBVIEW2_WEB_ERROR_STATUS* durum) override
    {
        if (!giris("get_WebErrorStatus")) return E_UNEXPECTED;
        if (!durum) return E_POINTER;
        *durum = static_cast<COREWEBVIEW2_WEB_ERROR_STATUS>(durum_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_NavigationId(UINT64* kimlik) override
    {
        if (!giris("get_NavigationId")) return E_UNEXPECTED;
        if (!kimlik) return E_POINTER;
        *kimlik = kimlik_;
        return S_OK;
    }

private:
    UINT64 kimlik_;
    bool basarili_;
    INT32 durum_;
};

}  // namespace sahte
