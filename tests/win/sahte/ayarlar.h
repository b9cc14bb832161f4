// The web view's settings object: every property of the whole settings chain,
// each change recorded.
#pragma once

#include "tests/win/sahte/nesne.h"

#include <map>

namespace sahte {

// The switches share one map keyed by property name. A get returns the last value put, or the
// default if there was none; a put stores the value and records an "ayar" event.
class Ayarlar final : public Nesne<ICoreWebView2Settings6, ICoreWebView2Settings, ICoreWebView2Settings2,
                                   ICoreWebView2Settings3, ICoreWebView2Settings4, ICoreWebView2Settings5> {
public:
    Ayarlar() : Nesne("ayarlar") {}

// The property name itself becomes the key, so the getter and setter of a property cannot disagree
// about it, and the recorded event carries the same name.
#define SAHTE_OZELLIK(Ad)                                                         \
    HRESULT STDMETHODCALLTYPE get_##Ad(BOOL* deger) override { return oku(#Ad, deger); } \
    HRESULT STDMETHODCALLTYPE put_##Ad(BOOL deger) override { return yaz(#Ad, deger); }
    SAHTE_OZELLIK(IsScriptEnabled)
    SAHTE_OZELLIK(IsWebMessageEnabled)
    SAHTE_OZELLIK(AreDefaultScriptDialogsEnabled)
    SAHTE_OZELLIK(IsStatusBarEnabled)
    SAHTE_OZELLIK(AreDevToolsEnabled)
    SAHTE_OZELLIK(AreDefaultContextMenusEnabled)
    SAHTE_OZELLIK(AreHostObjectsAllowed)
    SAHTE_OZELLIK(IsZoomControlEnabled)
    SAHTE_OZELLIK(IsBuiltInErrorPageEnabled)
    SAHTE_OZELLIK(AreBrowserAcceleratorKeysEnabled)
    SAHTE_OZELLIK(IsPasswordAutosaveEnabled)
    SAHTE_OZELLIK(IsGeneralAutofillEnabled)
    SAHTE_OZELLIK(IsPinchZoomEnabled)
    SAHTE_OZELLIK(IsSwipeNavigationEnabled)
#undef SAHTE_OZELLIK

    HRESULT STDMETHODCALLTYPE get_UserAgent(LPWSTR* deger) override
    {
        if (!giris("get_UserAgent")) return E_UNEXPECTED;
        if (!deger) return E_POINTER;
        *deger = gorevBellegi(kullaniciAjani_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_UserAgent(LPCWSTR deger) override
    {
        if (!giris("put_UserAgent")) return E_UNEXPECTED;
        // A null pointer is stored as an empty text, which a later get_UserAgent then returns.
        kullaniciAjani_ = deger ? deger : L"";
        kaydet({{"olay", "ayar"}, {"ad", "UserAgent"}, {"deger", utf8(deger)}});
        return S_OK;
    }

private:
    HRESULT oku(const char* ad, BOOL* deger)
    {
        if (!giris(ad)) return E_UNEXPECTED;
        if (!deger) return E_POINTER;
        // Uses find and not the index operator, which would insert a FALSE for a property that was
        // merely read and so hide its default.
        const auto bulunan = degerler_.find(ad);
        // Password saving is the one property that starts off.
        *deger = bulunan != degerler_.end() ? bulunan->second : std::string(ad) != "IsPasswordAutosaveEnabled";
        return S_OK;
    }
    HRESULT yaz(const char* ad, BOOL deger)
    {
        if (!giris(ad)) return E_UNEXPECTED;
        degerler_[ad] = deger;
        // The comparison turns the BOOL into a real JSON true or false instead of a number.
        kaydet({{"olay", "ayar"}, {"ad", ad}, {"deger", deger != FALSE}});
        return S_OK;
    }

    // Holds only properties that were written; a missing name means the default.
    std::map<std::string, BOOL> degerler_;
    std::wstring kullaniciAjani_ = L"Mozilla/5.0 TanzoSahte";
};

}  // namespace sahte
