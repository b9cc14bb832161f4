// One program window with its web view. The rest of the program speaks only to
// this contract; each platform backend (GTK/WebKitGTK, Win32/WebView2) fills it.
#pragma once

#include "platform/baglanti.h"
#include "platform/sirali_isler.h"

#include <functional>
#include <memory>
#include <string>

namespace tanzo {

// Native top-level window: HWND on Windows, GtkWindow* on Linux.
using Tutamac = void*;

// Where a page's request for a new window goes (a link with a target, a
// middle or modified click, window.open), by the same rule as a click on a link.
enum class YeniPencere {
    Burada,     // the suite's own address: loaded in this window
    Disarida,   // another site, mail or telephone: the user's browser, as tnDisAc
    Ayri,       // about:, blob:, data: (a print or PDF preview): a window of its own, without bindings
};

// Why a page could not load, for failures of the network only: a window can then
// say so in its own words.
enum class YuklemeHatasi {
    BaglantiYok,    // the computer has no network
    AdBulunamadi,   // the server's name did not resolve
    Reddedildi,     // the server refused the connection
    ZamanAsimi,     // the server did not answer in time
    Kesildi,        // the connection broke off
};

// Size hint of SetSize.
enum class Ipucu { Yok = 0, Sabit = 1, EnAz = 2, EnCok = 3 };

struct PencereSecenekleri {
    bool gelistiriciKipi = false;
    bool baglamMenuleri = true;
    bool masaustuKilidi = true;
    std::string profilKlasoru;   // empty: "<exe name>" under the roaming data folder
    bool etkinlesinceOdak = true;
    std::string baslik;
    unsigned genislik = 0;       // outer size; 0 means 640 x 480
    unsigned yukseklik = 0;
    unsigned simgeKaynagi = 0;
    bool ortala = false;
    bool ilkGosterimdeBuyut = false;
    // Shown only once its first document has begun (WebView2: its first navigation
    // has completed, failed or not), so that no key typed into the window falls
    // between documents.
    bool belgeGelinceGoster = false;
    // Called once before the first show; true means it placed and showed the window.
    std::function<bool(Tutamac)> yerlesimGeriYukle;
    // A page asked for a new window at `adres` from the document at `belgeAdresi`:
    // where it goes. The backend loads Burada itself; absent, the web view decides.
    std::function<YeniPencere(const std::string& adres, const std::string& belgeAdresi)> yeniPencere;
    // The top document at `adres` could not load for one of the reasons above: called
    // on the UI thread after the failed load, instead of the web view's own error page.
    // Absent: the web view shows its own.
    std::function<void(const std::string& adres, YuklemeHatasi neden)> yuklenemedi;
    // The user asked to close the window: true when the caller ends it later
    // itself (Terminate), false to close it now. Asked at every such request.
    std::function<bool()> kapanirken;
};

class WebView {
public:
    virtual ~WebView() = default;

    virtual Tutamac Window() = 0;

    // Registers a typed binding and the page stub that calls it.
    template <class F>
    void Bind(const std::string& ad, F&& islev)
    {
        baglantilar_.ekle(ad, baglantiYap(std::forward<F>(islev)));
        Init(BaglantiTablosu::saplama(ad));
    }

    // The same for work that may take long (the data store's files): its
    // calls run one after another on a thread of their own, in the order the
    // page made them, and each answer comes when its work is done. The window
    // keeps drawing and taking input meanwhile.
    template <class F>
    void arkaPlandaBagla(const std::string& ad, F&& islev)
    {
        baglantilar_.ekle(ad, baglantiYap(std::forward<F>(islev)), true);
        Init(BaglantiTablosu::saplama(ad));
    }

    virtual void Init(const std::string& betik) = 0;
    virtual void Eval(const std::string& betik) = 0;
    virtual void Navigate(const std::string& adres) = 0;
    virtual void SetHtml(const std::string& belge) = 0;
    virtual void SetTitle(const std::string& baslik) = 0;
    virtual void SetSize(int genislik, int yukseklik, Ipucu ipucu) = 0;
    // The only operation (with Terminate) that other threads may call.
    virtual void Dispatch(std::function<void()> islev) = 0;
    virtual void Run() = 0;
    virtual void Terminate() = 0;
    virtual void Destroy() = 0;
    // The paper of the page's prints from now on, in millimetres: printed on it
    // edge to edge at 100 %. A web view whose printing follows the page's own
    // page rule (WebView2, Chromium) needs nothing more.
    virtual void baskiKagidi(double /*enMm*/, double /*boyMm*/) {}

    // Finishes the calls still running off the window's thread, then releases
    // every binding function, and with them the work they own (such as
    // background tasks), while the window can still take dispatched work.
    void baglantilariBirak()
    {
        arkaPlan_.bitir();
        baglantilar_.temizle();
    }

protected:
    // A text message from the page bridge: runs the binding (here, or on the
    // thread of `arkaPlandaBagla`), then queues the handing of its answer to
    // the page, so the answer arrives after the message event has ended.
    // `teslimEt` takes the answer (Yanit&&).
    template <class Teslim>
    void sayfaMesaji(std::string_view metin, Teslim teslimEt)
    {
        auto cagri = baglantilar_.cagri(metin);
        if (!cagri) return;
        const bool arkaPlanda = cagri->arkaPlanda;
        auto yanitla = [this, teslimEt = std::move(teslimEt), cagri = std::move(*cagri)]() mutable {
            Dispatch([teslimEt = std::move(teslimEt), yanit = BaglantiTablosu::calistir(cagri)]() mutable {
                teslimEt(std::move(yanit));
            });
        };
        if (arkaPlanda) arkaPlandaCalistir(std::move(yanitla));
        else yanitla();
    }

    // Where the calls of `arkaPlandaBagla` run. A view that answers every call
    // before it returns (a test's, a server's) runs them in place.
    virtual void arkaPlandaCalistir(std::function<void()> is) { arkaPlan_.ekle(std::move(is)); }

private:
    BaglantiTablosu baglantilar_;
    SiraliIsler arkaPlan_;
};

}  // namespace tanzo
