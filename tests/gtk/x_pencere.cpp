/*
 * Asks the X server about windows and turns the answers into ids, rectangles and yes or no.
 * Property reads go through xOzellik, which gives an empty list on failure, while HataGecilir
 * keeps a request about a vanished window from ending the process. programPenceresi finds the id
 * that etkinMi and cercevesiyle take. altPanelAc creates a window instead, owned by the connection
 * that the object opens and closes. The methods need that connection open, so acik() comes first.
 */
#include "tests/gtk/x_pencere.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <thread>
#include <vector>

namespace tanzo::test {

namespace {

// Windows come and go under our feet: a request about one that has gone is not an error here.
int xHatasiniGec(Display*, XErrorEvent*) { return 0; }

// Xlib has one error handler for the whole process, and its default exits. The guard swaps it for
// a scope and puts the previous one back.
class HataGecilir {
public:
    explicit HataGecilir(Display* ekran) : ekran_(ekran), onceki_(XSetErrorHandler(xHatasiniGec)) {}
    ~HataGecilir()
    {
        // Errors arrive later than the requests that caused them. Without this round trip, one
        // could reach the restored handler.
        XSync(ekran_, False);
        XSetErrorHandler(onceki_);
    }

private:
    Display* ekran_;
    XErrorHandler onceki_;
};

// A list of 32-bit values (windows, cardinals); empty when the window or the property is not there.
std::vector<unsigned long> xOzellik(Display* ekran, Window pencere, const char* ad, Atom tur)
{
    HataGecilir gec(ekran);
    Atom gercekTur = None;
    int bicim = 0;
    unsigned long adet = 0, kalan = 0;
    unsigned char* veri = nullptr;
    std::vector<unsigned long> degerler;
    if (XGetWindowProperty(ekran, pencere, XInternAtom(ekran, ad, False), 0, 1024, False, tur, &gercekTur, &bicim,
                           &adet, &kalan, &veri) == Success &&
        veri && bicim == 32) {
        // Xlib hands over 32-bit items as an array of long, 8 bytes each on 64-bit Linux, so
        // reading them as 32-bit integers would be wrong.
        const auto* p = reinterpret_cast<const unsigned long*>(veri);
        degerler.assign(p, p + adet);
    }
    if (veri) XFree(veri);
    return degerler;
}

}  // namespace

XEkrani::XEkrani(const std::string& ad) : ekran_(XOpenDisplay(ad.empty() ? nullptr : ad.c_str())) {}

XEkrani::~XEkrani()
{
    if (ekran_) XCloseDisplay(ekran_);
}

XPencere XEkrani::programPenceresi(unsigned long pid, std::chrono::milliseconds sure) const
{
    for (auto son = std::chrono::steady_clock::now() + sure; std::chrono::steady_clock::now() < son;) {
        // The list is read anew each round because a window joins it only once managed. A window
        // without a process id gives an empty list and does not match.
        for (unsigned long pencere : xOzellik(ekran_, DefaultRootWindow(ekran_), "_NET_CLIENT_LIST", XA_WINDOW))
            if (xOzellik(ekran_, pencere, "_NET_WM_PID", XA_CARDINAL) == std::vector<unsigned long>{pid})
                return pencere;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return None;
}

bool XEkrani::etkinMi(XPencere pencere) const
{
    return xOzellik(ekran_, DefaultRootWindow(ekran_), "_NET_ACTIVE_WINDOW", XA_WINDOW) ==
           std::vector<unsigned long>{pencere};
}

std::optional<Dikdortgen> XEkrani::cercevesiyle(XPencere pencere) const
{
    XWindowAttributes nitelik{};
    Window cocuk = None;
    int x = 0, y = 0;
    bool var = false;
    {
        HataGecilir gec(ekran_);
        var = XGetWindowAttributes(ekran_, pencere, &nitelik) &&
              XTranslateCoordinates(ekran_, pencere, DefaultRootWindow(ekran_), 0, 0, &x, &y, &cocuk);
    }
    if (!var) return std::nullopt;
    auto kenar = xOzellik(ekran_, pencere, "_NET_FRAME_EXTENTS", XA_CARDINAL);   // left, right, top, bottom
    // A window without the property counts as having no frame.
    kenar.resize(4, 0);
    const auto k = [&](int i) { return static_cast<int>(kenar[i]); };
    // A client area of 800 by 600 at 105,130 with extents 5, 5, 30, 5 gives 810 by 635 at 100,100.
    return Dikdortgen{x - k(0), y - k(2), nitelik.width + k(0) + k(1), nitelik.height + k(2) + k(3)};
}

std::optional<Dikdortgen> XEkrani::calismaAlani() const
{
    const auto alan = xOzellik(ekran_, DefaultRootWindow(ekran_), "_NET_WORKAREA", XA_CARDINAL);
    // Each desktop has four values; only the first four are used.
    if (alan.size() < 4) return std::nullopt;
    return Dikdortgen{static_cast<int>(alan[0]), static_cast<int>(alan[1]), static_cast<int>(alan[2]),
                      static_cast<int>(alan[3])};
}

void XEkrani::altPanelAc(int yukseklik)
{
    const int ekranNo = DefaultScreen(ekran_);
    const int genislik = DisplayWidth(ekran_, ekranNo);
    const Window panel = XCreateSimpleWindow(ekran_, DefaultRootWindow(ekran_), 0,
                                             DisplayHeight(ekran_, ekranNo) - yukseklik, genislik, yukseklik, 0, 0,
                                             0x1f2937);
    auto ozellik = [&](const char* ad, Atom tur, const long* degerler, int adet) {
        XChangeProperty(ekran_, panel, XInternAtom(ekran_, ad, False), tur, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(degerler), adet);
    };
    // Type and struts are set before mapping, so the window manager finds them when the panel
    // appears.
    const long tur = static_cast<long>(XInternAtom(ekran_, "_NET_WM_WINDOW_TYPE_DOCK", False));
    ozellik("_NET_WM_WINDOW_TYPE", XA_ATOM, &tur, 1);
    // left, right, top, bottom, then each edge's extent along it
    const long kenar[12] = {0, 0, 0, yukseklik, 0, 0, 0, 0, 0, 0, 0, genislik - 1};
    ozellik("_NET_WM_STRUT_PARTIAL", XA_CARDINAL, kenar, 12);
    ozellik("_NET_WM_STRUT", XA_CARDINAL, kenar, 4);
    XMapWindow(ekran_, panel);
    // Nothing here waits for a reply, so the buffered requests must be sent explicitly.
    XFlush(ekran_);
}

}  // namespace tanzo::test
