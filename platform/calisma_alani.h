// Where a window that asks to be centred opens: inside its monitor's work area
// (the screen less the taskbar and panels), so that no part of it, frame and
// title bar included, lies under a panel or off the screen.
#pragma once

namespace tanzo {

struct Dikdortgen {
    int x = 0, y = 0, genislik = 0, yukseklik = 0;
    bool operator==(const Dikdortgen&) const = default;
};

// A window of the given outer size, frame included, centred in the work area and
// shrunk to it where it is larger.
Dikdortgen alanaOrtala(const Dikdortgen& calismaAlani, int genislik, int yukseklik);

// Whether `ic` lies wholly inside `dis`.
bool icindeMi(const Dikdortgen& ic, const Dikdortgen& dis);

}  // namespace tanzo
