/*
 * Answers a page's new-window request asynchronously: ac holds the request open with a deferral,
 * makes a frame at once, then asks the runtime for a controller in it. The completion may come
 * after the window is destroyed, so both share one Yapim record, whose bitir answers the request
 * and whose cerceve pointer says whether the frame still exists.
 */
#include "platform/win32/ayri_pencere.h"

#include "platform/platform.h"
#include "platform/win32/gorunum_ayarlari.h"

#include <cstdio>
#include <utility>

namespace tanzo::platform {

using namespace wv2;

// What the runtime's completion needs; it may arrive after the window has gone.
struct AyriPencere::Yapim {
    Ref<ICoreWebView2NewWindowRequestedEventArgs> olay;
    Ref<ICoreWebView2Deferral> erteleme;
    Cerceve* cerceve = nullptr;   // nullptr once the window is gone
    PencereSecenekleri secenekler;

    // The request is answered once: with our web view; with none and handled,
    // when the window went first; or unhandled, so the runtime shows the document itself.
    void bitir(ICoreWebView2* gorunum, bool islendi)
    {
        // Both references are dropped below, so an empty olay means the request was answered and a
        // second call does nothing.
        if (!olay) return;
        if (gorunum) olay->put_NewWindow(gorunum);
        olay->put_Handled(islendi);
        erteleme->Complete();
        erteleme.sifirla();
        olay.sifirla();
    }
};

namespace {

void simgeleriKopyala(HWND kaynak, HWND hedef)
{
    // A size for which the source reports no icon is skipped, leaving the target its class icon.
    for (WPARAM tur : {ICON_BIG, ICON_SMALL})
        if (const LRESULT simge = SendMessageW(kaynak, WM_GETICON, tur, 0))
            SendMessageW(hedef, WM_SETICON, tur, simge);
}

}  // namespace

std::unique_ptr<AyriPencere> AyriPencere::ac(HWND acan, ICoreWebView2Environment* ortam,
                                             ICoreWebView2NewWindowRequestedEventArgs* olay,
                                             const PencereSecenekleri& secenekler,
                                             std::function<void(AyriPencere*)> kapandi)
{
    auto yapim = std::make_shared<Yapim>();
    yapim->olay = Ref<ICoreWebView2NewWindowRequestedEventArgs>::odunc(olay);
    if (FAILED(olay->GetDeferral(yapim->erteleme.yaz())) || !yapim->erteleme) return nullptr;

    PencereSecenekleri s = secenekler;
    // Logical pixels: at 144 dpi the frame scales them to 1350 x 1050.
    s.genislik = 900;
    s.yukseklik = 700;
    s.ortala = false;
    s.ilkGosterimdeBuyut = false;
    s.belgeGelinceGoster = false;
    s.yerlesimGeriYukle = nullptr;
    s.yeniPencere = nullptr;
    std::unique_ptr<AyriPencere> pencere(new AyriPencere);
    // The owner ends the window once told; a second close ends it at once.
    s.kapanirken = [kapandi = std::move(kapandi), ham = pencere.get(), soruldu = false]() mutable {
        // The first close returns true, so the frame leaves its window to the owner; later ones
        // return false and the frame destroys it itself.
        if (std::exchange(soruldu, true)) return false;
        kapandi(ham);
        return true;
    };
    pencere->cerceve_ = Cerceve::olustur(s);
    if (!pencere->cerceve_) {
        yapim->bitir(nullptr, false);
        return nullptr;
    }
    koyuBaslik(pencere->cerceve_->hwnd());
    simgeleriKopyala(acan, pencere->cerceve_->hwnd());
    yapim->cerceve = pencere->cerceve_.get();
    yapim->secenekler = s;
    pencere->yapim_ = yapim;

    auto* bitti = isleyici<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
        [yapim](HRESULT hata, ICoreWebView2Controller* denetleyici) -> HRESULT {
            // The window went first: the late controller is closed, and the request counts as
            // handled so that no other window opens for it.
            if (!yapim->cerceve) {
                if (denetleyici) denetleyici->Close();
                yapim->bitir(nullptr, true);
                return S_OK;
            }
            Ref<ICoreWebView2> gorunum;
            if (SUCCEEDED(hata) && denetleyici) denetleyici->get_CoreWebView2(gorunum.yaz());
            if (!gorunum) {
                std::fprintf(stderr, "Creating the preview window failed with %08x\n", static_cast<unsigned>(hata));
                if (denetleyici) denetleyici->Close();
                yapim->bitir(nullptr, false);
                // Posted, so the close runs after this completion has returned; it passes through
                // kapanirken like a user's close.
                PostMessageW(yapim->cerceve->hwnd(), WM_CLOSE, 0, 0);
                return S_OK;
            }
            // Settings go in before the request is answered, so they are in place for the
            // document; a failed step is only logged.
            if (const AyarHatasi ayar = gorunumuAyarla(gorunum.get(), yapim->secenekler); ayar.adim)
                std::fprintf(stderr, "%s failed with %08x\n", ayar.adim, static_cast<unsigned>(ayar.sonuc));
            yapim->bitir(gorunum.get(), true);
            yapim->cerceve->denetleyiciVer(Ref<ICoreWebView2Controller>::odunc(denetleyici));
            return S_OK;
        });
    const HRESULT baslangic = ortam->CreateCoreWebView2Controller(pencere->cerceve_->hwnd(), bitti);
    bitti->Release();
    if (FAILED(baslangic)) {
        yapim->bitir(nullptr, false);
        return nullptr;
    }
    return pencere;
}

AyriPencere::~AyriPencere()
{
    // The completion may still hold the record; without this it would use a destroyed frame.
    if (yapim_) yapim_->cerceve = nullptr;
}

}  // namespace tanzo::platform
