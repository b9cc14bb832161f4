// Other programs' windows as the window manager lists them, read straight from the
// X server: which window a process has, where its frame stands, who has the keyboard.
#pragma once

#include "platform/calisma_alani.h"

#include <chrono>
#include <optional>
#include <string>

struct _XDisplay;

namespace tanzo::test {

using XPencere = unsigned long;

// A connection of its own to an X display ("" for this process's DISPLAY).
class XEkrani {
public:
    explicit XEkrani(const std::string& ad = "");
    ~XEkrani();
    XEkrani(const XEkrani&) = delete;
    XEkrani& operator=(const XEkrani&) = delete;

    bool acik() const { return ekran_ != nullptr; }
    // The top-level window of the process once the window manager manages it; 0 when it
    // did not come within the time given.
    XPencere programPenceresi(unsigned long pid, std::chrono::milliseconds sure) const;
    // Whether the window manager has given the window the keyboard.
    bool etkinMi(XPencere pencere) const;
    // The window on screen with the frame the window manager drew around it.
    std::optional<Dikdortgen> cercevesiyle(XPencere pencere) const;
    // The first desktop's work area: the screen less the panels' reserved edges.
    std::optional<Dikdortgen> calismaAlani() const;
    // A panel along the screen's bottom edge that reserves `yukseklik` pixels, as a
    // taskbar does; it lasts as long as this connection.
    void altPanelAc(int yukseklik);

private:
    _XDisplay* ekran_;
};

}  // namespace tanzo::test
