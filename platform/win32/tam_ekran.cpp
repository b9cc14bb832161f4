// Full screen: the frame goes and the window covers its whole monitor, taskbar
// included; leaving puts style and placement back exactly.
#include "platform/platform.h"

#include <windows.h>

namespace tanzo::platform {

namespace {

constexpr LONG_PTR kCerceveBitleri = 0x00CF0000;   // WS_OVERLAPPEDWINDOW
constexpr UINT kGirisBayraklari = 0x224;           // SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER
constexpr UINT kCikisBayraklari = 0x227;           // ... | SWP_NOSIZE | SWP_NOMOVE
static_assert(kCerceveBitleri == WS_OVERLAPPEDWINDOW);
static_assert(kGirisBayraklari == (SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER));
static_assert(kCikisBayraklari == (kGirisBayraklari | SWP_NOSIZE | SWP_NOMOVE));

// One window per process, touched only on its thread.
LONG_PTR kayitliBicem = 0;
yerlesim kayitliYerlesim;

}  // namespace

void tamEkrandanCik(Tutamac pencere)
{
    const HWND h = static_cast<HWND>(pencere);
    // Without its maximised mark for a moment: a window still marked
    // maximised is not maximised again and would keep the monitor's rectangle.
    // The placement below sets the mark back.
    SetWindowLongPtrW(h, GWL_STYLE, kayitliBicem & ~static_cast<LONG_PTR>(WS_MAXIMIZE));
    SetWindowPlacement(h, reinterpret_cast<const WINDOWPLACEMENT*>(&kayitliYerlesim));
    SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, kCikisBayraklari);
}

bool tamEkranaGec(Tutamac pencere)
{
    const HWND h = static_cast<HWND>(pencere);
    kayitliBicem = GetWindowLongPtrW(h, GWL_STYLE);
    yerlesimAl(pencere, kayitliYerlesim);
    monitor bilgi;
    if (!GetMonitorInfoW(MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST), reinterpret_cast<MONITORINFO*>(&bilgi)))
        return false;
    SetWindowLongPtrW(h, GWL_STYLE, kayitliBicem & ~kCerceveBitleri);
    SetWindowPos(h, HWND_TOP, bilgi.ML, bilgi.MT, bilgi.MR - bilgi.ML, bilgi.MB - bilgi.MT, kGirisBayraklari);
    return true;
}

}  // namespace tanzo::platform
