/*
 * Sets up one web view in two stages: required settings, where a failure returns at once with the
 * name of the call, then the desktop lock-down, whose results are dropped.
 */
#include "platform/win32/gorunum_ayarlari.h"

#include "platform/win32/isleyici.h"
#include "platform/win32/yukleyici.h"

namespace tanzo::platform {

using namespace wv2;

AyarHatasi gorunumuAyarla(ICoreWebView2* gorunum, const PencereSecenekleri& s)
{
    Ref<ICoreWebView2Settings> ayarlar;
    // A success code with a null object counts as failure too, so adim marks an error even where
    // sonuc holds S_OK.
    if (const HRESULT h = gorunum->get_Settings(ayarlar.yaz()); FAILED(h) || !ayarlar) return {"get_Settings", h};
    if (const HRESULT h = ayarlar->put_AreDefaultContextMenusEnabled(s.gelistiriciKipi || s.baglamMenuleri);
        FAILED(h))
        return {"put_AreDefaultContextMenusEnabled", h};
    if (const HRESULT h = ayarlar->put_AreDevToolsEnabled(s.gelistiriciKipi); FAILED(h))
        return {"put_AreDevToolsEnabled", h};
    // Developer mode overrides masaustuKilidi, leaving the status bar, zoom and shortcut keys as
    // they were.
    if (!s.masaustuKilidi || s.gelistiriciKipi) return {};

    // The last two settings exist only on newer runtimes.
    ayarlar->put_IsStatusBarEnabled(FALSE);
    ayarlar->put_IsZoomControlEnabled(FALSE);
    if (!calismaZamaniYeniMi()) return {};
    if (auto ayarlar3 = ayarlar.sorgula<ICoreWebView2Settings3>()) ayarlar3->put_AreBrowserAcceleratorKeysEnabled(FALSE);
    if (auto ayarlar6 = ayarlar.sorgula<ICoreWebView2Settings6>()) ayarlar6->put_IsSwipeNavigationEnabled(FALSE);
    return {};
}

}  // namespace tanzo::platform
