// The process-wide full-screen flag: written only on the UI thread by the
// full-screen toggle, read by the placement watcher on its own thread.
#pragma once

#include <atomic>

namespace tanzo {

inline std::atomic<bool>& tamEkranBayragi()
{
    static std::atomic<bool> bayrak{false};
    return bayrak;
}

}  // namespace tanzo
