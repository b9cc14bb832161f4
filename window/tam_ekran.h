// Full screen of the program's window. One window per process, so the state
// is process-wide: the toggle writes it on the UI thread, the placement
// watcher reads it on its own thread.
#pragma once

#include "platform/webview.h"

#include <atomic>

namespace tanzo {

inline std::atomic<bool>& tamEkranBayragi()
{
    static std::atomic<bool> bayrak{false};
    return bayrak;
}

// UI thread only: toggles full screen and answers the new state; stays
// windowed when the window cannot go full screen.
bool tamEkranDegistir(Tutamac pencere);

}  // namespace tanzo
