/*
 * Imitates a WebView2 view for the tests: no page is rendered and no script is run; calls from the
 * host are written to a record, and completions and navigations are queued for a later turn of the
 * loop. Interface methods first pass through cagri, which turns them away once the view is closed.
 * The test's side comes in through komut, which plays the page or the browser and fires the
 * matching event at the handlers that abone stored. Navigations, whichever side asks, go through
 * gezin, and its counter of unfinished navigations decides whether posta delivers or drops a
 * message.
 */
#include "tests/win/sahte/gorunum.h"

#include "tests/win/sahte/olay_argumanlari.h"

#include <algorithm>

namespace sahte {

Gorunum::Gorunum() : Nesne("gorunum"), ayarlar_(new Ayarlar)
{
    // With no buffer the call returns the size needed, which is 0 only when the variable is not
    // set or cannot be read. A variable that is set but empty still needs room for its terminator
    // and so counts as present.
    if (GetEnvironmentVariableA("TANZO_SAHTE_AG_HATASI", nullptr, 0))
        agHatasi_ = static_cast<INT32>(ayarSayisi("TANZO_SAHTE_AG_HATASI"));
    gezintiBeklet_ = GetEnvironmentVariableA("TANZO_SAHTE_GEZINTI_BEKLET", nullptr, 0) != 0;
}

// A false answer means the caller must return its error before touching any member. That matters
// after kapat, when ayarlar_ is null. A call on a closed view is also recorded, so a test can find
// it.
bool Gorunum::cagri(const char* islem)
{
    if (!giris(islem)) return false;
    if (kapali_) kaydet({{"olay", "kapandiktanSonra"}, {"islem", islem}});
    return !kapali_;
}

// May run more than once; the flag lets only the first run do the work. It is set before anything
// is let go, so a call that arrives during the clearing is already refused.
void Gorunum::kapat()
{
    if (kapali_) return;
    kapali_ = true;
    mesajOlayi_.temizle();
    izinOlayi_.temizle();
    yeniPencereOlayi_.temizle();
    surecOlayi_.temizle();
    gezintiBasliyor_.temizle();
    gezintiBitti_.temizle();
    for (auto& [ad, olay] : digerOlaylar_) olay.temizle();
    // Gives up the view's own reference; a host that got the settings through get_Settings still
    // holds its own.
    std::exchange(ayarlar_, nullptr)->Release();
}

void Gorunum::bitti() { kapat(); }

HRESULT Gorunum::get_Settings(ICoreWebView2Settings** ayarlar)
{
    if (!cagri("get_Settings")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    if (!ayarlar) return E_POINTER;
    // The reference is the caller's to release, as COM requires of a returned interface.
    ayarlar_->AddRef();
    *ayarlar = ayarlar_;
    return S_OK;
}

// Gives the address of the last document created or failed. While a navigation waits to start,
// that is still the old address.
HRESULT Gorunum::get_Source(LPWSTR* adres)
{
    if (!cagri("get_Source")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    if (!adres) return E_POINTER;
    *adres = gorevBellegi(adres_);
    return S_OK;
}

void Gorunum::yeniBelge(const std::wstring& adres)
{
    adres_ = adres;
    --gezintiler_;
    // The scripts whose addition has completed run at the start of the new document, in their order.
    std::size_t hazir = 0;
    // Each ready flag adds 0 or 1. With three scripts of which two are ready, the record says
    // betikler 2 and bekleyenBetikler 1.
    for (const auto& betik : belgeBetikleri_) hazir += betik.hazir;
    kaydet({{"olay", "belge"}, {"adres", utf8(adres.c_str())}, {"betikler", hazir},
            {"bekleyenBetikler", belgeBetikleri_.size() - hazir}});
}

// A navigation a turn of the loop later (or once the test lets navigations go on): it starts,
// then its document is created or, to a web address while the network is down, it fails; it
// completes a turn after that.
void Gorunum::gezin(const std::wstring& adres, bool sayfadan)
{
    // Counted when asked for, not when started, so posts are dropped even while the navigation is
    // held back. Each path below must take the count down exactly once: yeniBelge on success, the
    // failure branch otherwise.
    ++gezintiler_;
    const UINT64 kimlik = ++sonGezinti_;
    // The address is captured by copy because Reload passes adres_ itself, which another
    // navigation may change before this step runs.
    auto basla = [this, adres, sayfadan, kimlik] {
        auto* baslangic = new GezintiBaslangici(adres, kimlik, sayfadan);
        gezintiBasliyor_.tetikle(static_cast<ICoreWebView2*>(this), baslangic);
        baslangic->Release();
        const bool web = adres.starts_with(L"http://") || adres.starts_with(L"https://");
        // The network state is read when the navigation starts, and the completion keeps this
        // value. An "ag" command arriving between the two changes only later navigations.
        // Addresses such as about:blank do not fail.
        const std::optional<INT32> hata = web ? agHatasi_ : std::nullopt;
        if (hata) {
            // The runtime's error page stands at the address that failed.
            --gezintiler_;
            adres_ = adres;
            kaydet({{"olay", "gezintiBasarisiz"}, {"adres", utf8(adres.c_str())}, {"durum", *hata}});
        } else {
            yeniBelge(adres);
        }
        sonra([this, kimlik, hata] {
            auto* son = new GezintiSonu(kimlik, !hata, hata.value_or(COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN));
            gezintiBitti_.tetikle(static_cast<ICoreWebView2*>(this), son);
            son->Release();
        });
    };
    if (gezintiBeklet_)
        bekleyenGezintiler_.push_back(std::move(basla));
    else
        sonra(std::move(basla));
}

void Gorunum::gezintileriSurdur()
{
    // Cleared first, so navigations asked for from now on are queued directly. The waiting ones
    // are queued in the order they were asked for.
    gezintiBeklet_ = false;
    for (auto& basla : std::exchange(bekleyenGezintiler_, {})) sonra(std::move(basla));
}

// S_OK says only that the navigation was accepted; a network failure shows up later, in
// NavigationCompleted.
HRESULT Gorunum::Navigate(LPCWSTR adres)
{
    if (!cagri("Navigate")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    if (!adres) return E_INVALIDARG;
    kaydet({{"olay", "git"}, {"adres", utf8(adres)}});
    gezin(adres, false);
    return S_OK;
}

HRESULT Gorunum::NavigateToString(LPCWSTR belge)
{
    if (!cagri("NavigateToString")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    if (!belge) return E_INVALIDARG;
    // The runtime takes at most 2 MB of text; counted here in the larger of UTF-8 and UTF-16.
    const std::size_t boyut = std::max(wcslen(belge) * sizeof(wchar_t), utf8(belge).size());
    // Plain ASCII is larger in UTF-16: 1,048,576 characters make exactly 2 MB and pass, one more
    // is refused. The euro sign takes 3 bytes in UTF-8 against 2, so 699,050 of them pass and
    // 699,051 do not.
    if (boyut > 2 * 1024 * 1024) {
        kaydet({{"olay", "htmlReddedildi"}, {"boyut", boyut}});
        return E_INVALIDARG;
    }
    kaydet({{"olay", "html"}, {"uzunluk", wcslen(belge)}, {"metin", utf8(belge)}});
    gezin(L"about:blank", false);
    return S_OK;
}

HRESULT Gorunum::Reload()
{
    if (!cagri("Reload")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    kaydet({{"olay", "yenile"}});
    // After a failed navigation this tries the failed address again; after NavigateToString it
    // goes to about:blank without the text.
    gezin(adres_, false);
    return S_OK;
}

// The casts below are unchecked, so the name must match the handler's real interface. Events
// without a typed list are kept by name, and nothing here fires them.
HRESULT Gorunum::abone(const char* ad, IUnknown* isleyici, EventRegistrationToken* belirtec)
{
    if (!cagri(ad)) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    const std::string olay = ad;
    kaydet({{"olay", "abone"}, {"ad", olay}});
    if (olay == "WebMessageReceived")
        return mesajOlayi_.ekle(static_cast<ICoreWebView2WebMessageReceivedEventHandler*>(isleyici), belirtec);
    if (olay == "PermissionRequested")
        return izinOlayi_.ekle(static_cast<ICoreWebView2PermissionRequestedEventHandler*>(isleyici), belirtec);
    if (olay == "NewWindowRequested")
        return yeniPencereOlayi_.ekle(static_cast<ICoreWebView2NewWindowRequestedEventHandler*>(isleyici), belirtec);
    if (olay == "ProcessFailed")
        return surecOlayi_.ekle(static_cast<ICoreWebView2ProcessFailedEventHandler*>(isleyici), belirtec);
    if (olay == "NavigationStarting")
        return gezintiBasliyor_.ekle(static_cast<ICoreWebView2NavigationStartingEventHandler*>(isleyici), belirtec);
    if (olay == "NavigationCompleted")
        return gezintiBitti_.ekle(static_cast<ICoreWebView2NavigationCompletedEventHandler*>(isleyici), belirtec);
    return digerOlaylar_[olay].ekle(isleyici, belirtec);
}

// A token is looked up only in the list its name selects, so the name must be the one given to
// abone.
HRESULT Gorunum::ayril(const char* ad, EventRegistrationToken belirtec)
{
    if (!cagri(ad)) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    const std::string olay = ad;
    if (olay == "WebMessageReceived") return mesajOlayi_.cikar(belirtec);
    if (olay == "PermissionRequested") return izinOlayi_.cikar(belirtec);
    if (olay == "NewWindowRequested") return yeniPencereOlayi_.cikar(belirtec);
    if (olay == "ProcessFailed") return surecOlayi_.cikar(belirtec);
    if (olay == "NavigationStarting") return gezintiBasliyor_.cikar(belirtec);
    if (olay == "NavigationCompleted") return gezintiBitti_.cikar(belirtec);
    return digerOlaylar_[olay].cikar(belirtec);
}

HRESULT Gorunum::AddScriptToExecuteOnDocumentCreated(
    LPCWSTR betik, ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* isleyici)
{
    if (!cagri("AddScriptToExecuteOnDocumentCreated")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    if (!betik) return E_INVALIDARG;
    // The queued step keeps an index, not a pointer, because a later push_back may move the
    // elements. The first script has index 0 and the id betik1.
    const std::size_t sira = belgeBetikleri_.size();
    belgeBetikleri_.push_back({betik, false});
    const std::wstring kimlik = L"betik" + std::to_wstring(sira + 1);
    kaydet({{"olay", "belgeBetigi"}, {"metin", utf8(betik)}});
    // The script is ready only when its completion arrives, a turn of the loop
    // after the call: a navigation started meanwhile creates its document without it.
    // A released view keeps its memory, so the queued step may still mark it.
    if (isleyici) isleyici->AddRef();
    // Two steps are needed. If queued steps run in order, a Navigate right after this call starts
    // between them and creates its document without the script; with one step the script would be
    // ready first.
    sonra([this, isleyici, kimlik, sira] {
        sonra([this, isleyici, kimlik, sira] {
            belgeBetikleri_[sira].hazir = true;
            if (isleyici) {
                isleyici->Invoke(S_OK, kimlik.c_str());
                isleyici->Release();
            }
        });
    });
    return S_OK;
}

// Scripts stay in the list for good, which keeps the indexes held by queued steps valid.
HRESULT Gorunum::RemoveScriptToExecuteOnDocumentCreated(LPCWSTR)
{
    return yok("RemoveScriptToExecuteOnDocumentCreated");
}

HRESULT Gorunum::ExecuteScript(LPCWSTR betik, ICoreWebView2ExecuteScriptCompletedHandler* isleyici)
{
    if (!cagri("ExecuteScript")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    if (!betik) return E_INVALIDARG;
    kaydet({{"olay", "betik"}, {"metin", utf8(betik)}});
    if (isleyici) {
        // Keeps the handler alive until the queued step, since the caller may release its own
        // reference as soon as this call returns.
        isleyici->AddRef();
        sonra([isleyici] {
            isleyici->Invoke(S_OK, L"null");
            isleyici->Release();
        });
    }
    return S_OK;
}

HRESULT Gorunum::posta(const char* olay, LPCWSTR metin)
{
    if (!cagri(olay)) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    if (!metin) return E_INVALIDARG;
    // A message posted while a navigation is under way is not sent, as Microsoft documents.
    if (gezintiler_) {
        // The caller still gets S_OK, so only the record shows the loss. With two navigations
        // under way, the first document brings the count to 1 and posts are still dropped.
        kaydet({{"olay", "postaAtildi"}, {"metin", utf8(metin)}});
        return S_OK;
    }
    // Delivered to the page's message listeners, which here means to the test.
    kaydet({{"olay", olay}, {"metin", utf8(metin)}});
    return S_OK;
}

void Gorunum::komut(const nlohmann::json& k)
{
    // Commands do not pass through cagri, so a late one for a closed view is ignored without a
    // record.
    if (kapali_) return;
    const std::string tur = k.value("komut", "");
    if (tur == "mesaj")
        mesajGonder(k);
    else if (tur == "izin")
        izinIste(k);
    else if (tur == "yeniPencere")
        yeniPencereIste(k);
    else if (tur == "surecHatasi")
        surecHatasi(k);
    else if (tur == "ag")
        agHatasi_ = k.contains("hata") ? std::optional<INT32>(k["hata"].get<INT32>()) : std::nullopt;
    else if (tur == "git")
        sayfadanGit(k);
    else if (tur == "gezintiSurdur")
        gezintileriSurdur();
    else
        kaydet({{"olay", "bilinmeyenKomut"}, {"komut", k}});
}

void Gorunum::mesajGonder(const nlohmann::json& k)
{
    std::optional<std::wstring> metin;
    std::wstring json;
    if (k.contains("metin")) {
        metin = utf16(k["metin"].get<std::string>());
        // A text message also has a JSON form, quoted and escaped: a"b becomes "a\"b". In the
        // other branch metin stays empty, which marks a message that is not a string.
        json = utf16(nlohmann::json(k["metin"]).dump());
    } else {
        json = utf16(k.value("json", "null"));
    }
    auto* argumanlar = new MesajArgumanlari(adres_, std::move(metin), std::move(json));
    mesajOlayi_.tetikle(static_cast<ICoreWebView2*>(this), argumanlar);
    argumanlar->Release();
    kaydet({{"olay", "mesajBitti"}, {"sira", k.value("sira", 0)}});
}

void Gorunum::izinIste(const nlohmann::json& k)
{
    const int sira = k.value("sira", 0);
    auto* argumanlar = new IzinArgumanlari(utf16(k.value("adres", "")), k.value("tur", 0));
    // Set before the event fires, so the result step is in place whenever bitir runs, here or
    // after a deferral.
    argumanlar->bittiginde([argumanlar, sira] {
        kaydet({{"olay", "izinSonucu"}, {"sira", sira}, {"durum", static_cast<int>(argumanlar->durum())}});
    });
    izinOlayi_.tetikle(static_cast<ICoreWebView2*>(this), argumanlar);
    // Without a deferral the answer is what the handlers left when they returned.
    if (!argumanlar->ertelendi()) argumanlar->bitir();
    argumanlar->Release();
}

void Gorunum::yeniPencereIste(const nlohmann::json& k)
{
    const int sira = k.value("sira", 0);
    auto* argumanlar = new YeniPencereArgumanlari(utf16(k.value("adres", "")), k.value("kullanici", true));
    argumanlar->bittiginde([argumanlar, sira] {
        kaydet({{"olay", "yeniPencereSonucu"},
                {"sira", sira},
                {"islendi", argumanlar->islendi()},
                {"yeniPencere", argumanlar->yeniPencereVerildi()}});
        // Let go only after the record above has asked whether a window was given.
        argumanlar->yeniPencereyiBirak();
    });
    yeniPencereOlayi_.tetikle(static_cast<ICoreWebView2*>(this), argumanlar);
    if (!argumanlar->ertelendi()) argumanlar->bitir();
    argumanlar->Release();
}

void Gorunum::surecHatasi(const nlohmann::json& k)
{
    auto* argumanlar = new SurecHatasiArgumanlari(k.value("tur", 0));
    surecOlayi_.tetikle(static_cast<ICoreWebView2*>(this), argumanlar);
    argumanlar->Release();
}

// The page navigates by itself (a link, a script setting its location).
void Gorunum::sayfadanGit(const nlohmann::json& k)
{
    const std::string adres = k.value("adres", "");
    kaydet({{"olay", "sayfaGezintisi"}, {"adres", adres}});
    // Marked as coming from the page, yet held back, counted and failed like a navigation of the
    // host.
    gezin(utf16(adres), true);
}

}  // namespace sahte
