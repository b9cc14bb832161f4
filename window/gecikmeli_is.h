// Work for the window's UI thread after a delay, unless stopped first. Stopping,
// or the object's end, wakes the waiting thread and joins it at once.
#pragma once

#include "platform/webview.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace tanzo {

class GecikmeliIs {
public:
    // Replaces any work still waiting.
    void baslat(WebView& gorunum, std::chrono::milliseconds gecikme, std::function<void()> is)
    {
        bekleyen_ = std::jthread([&gorunum, gecikme, is = std::move(is)](std::stop_token dur) mutable {
            std::mutex kilit;
            std::condition_variable_any uyanma;
            std::unique_lock tutulan(kilit);
            uyanma.wait_for(tutulan, dur, gecikme, [] { return false; });
            if (!dur.stop_requested()) gorunum.Dispatch(std::move(is));
        });
    }
    void durdur() { bekleyen_ = std::jthread(); }

private:
    std::jthread bekleyen_;
};

}  // namespace tanzo
