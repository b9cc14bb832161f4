// Placement, monitors and minimising, straight on the window handle.
#include "platform/platform.h"

#include <windows.h>

#include <cstddef>

namespace tanzo::platform {

// The records go to the system as they are.
static_assert(sizeof(yerlesim) == sizeof(WINDOWPLACEMENT));
// Equal size alone would miss two swapped fields, so the offsets are checked as well; changing
// either record's layout must stop the build, because the casts below rely on it.
static_assert(offsetof(yerlesim, ShowCmd) == offsetof(WINDOWPLACEMENT, showCmd));
static_assert(offsetof(yerlesim, MinX) == offsetof(WINDOWPLACEMENT, ptMinPosition));
static_assert(offsetof(yerlesim, MaxX) == offsetof(WINDOWPLACEMENT, ptMaxPosition));
static_assert(offsetof(yerlesim, L) == offsetof(WINDOWPLACEMENT, rcNormalPosition));
static_assert(sizeof(monitor) == sizeof(MONITORINFO));
static_assert(offsetof(monitor, ML) == offsetof(MONITORINFO, rcMonitor));
static_assert(offsetof(monitor, WL) == offsetof(MONITORINFO, rcWork));
static_assert(offsetof(monitor, Flags) == offsetof(MONITORINFO, dwFlags));

namespace {

HWND hwnd(Tutamac pencere) { return static_cast<HWND>(pencere); }

}  // namespace

bool pencereVarMi(Tutamac pencere) { return IsWindow(hwnd(pencere)); }

bool yerlesimAl(Tutamac pencere, yerlesim& kayit)
{
    // Clears what the caller's record held, so values of an earlier call do not outlive a failed
    // one.
    kayit = yerlesim{};
    return GetWindowPlacement(hwnd(pencere), reinterpret_cast<WINDOWPLACEMENT*>(&kayit));
}

bool yerlesimAyarla(Tutamac pencere, const yerlesim& kayit)
{
    return SetWindowPlacement(hwnd(pencere), reinterpret_cast<const WINDOWPLACEMENT*>(&kayit));
}

bool monitordeMi(int sol, int ust, int sag, int alt)
{
    const RECT alan{sol, ust, sag, alt};
    // One shared pixel is enough: on a single monitor 1920 wide, a rectangle from 1900 to 2700
    // counts as visible and one from 1920 to 2700 does not.
    return MonitorFromRect(&alan, MONITOR_DEFAULTTONULL) != nullptr;
}

// Minimising this way also activates the next top-level window.
void kucult(Tutamac pencere) { ShowWindow(hwnd(pencere), SW_MINIMIZE); }

// The activation moves the keyboard into the web view.
void oneGetir(Tutamac pencere)
{
    SetForegroundWindow(hwnd(pencere));
    // Focus can be set only from the thread whose message queue the window belongs to.
    SetFocus(hwnd(pencere));
}

}  // namespace tanzo::platform
