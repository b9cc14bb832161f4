/*
 * Feeds one worker thread from a queue under a mutex; each piece runs with the mutex released, so
 * it can queue more work itself.
 */
#include "platform/sirali_isler.h"

#include <utility>

namespace tanzo {

void SiraliIsler::ekle(std::function<void()> is)
{
    {
        const std::lock_guard tut(kilit_);
        kuyruk_.push_back(std::move(is));
        if (!is_.joinable()) is_ = std::thread([this] { calis(); });
    }
    uyandir_.notify_one();
}

void SiraliIsler::bitir()
{
    std::thread biten;
    {
        const std::lock_guard tut(kilit_);
        if (!is_.joinable()) return;
        bitsin_ = true;
        // Taken out under the lock but joined without it, since the worker needs the lock to
        // finish.
        biten = std::move(is_);
    }
    uyandir_.notify_one();
    biten.join();
    const std::lock_guard tut(kilit_);
    bitsin_ = false;
}

void SiraliIsler::calis()
{
    std::unique_lock tut(kilit_);
    for (;;) {
        uyandir_.wait(tut, [this] { return bitsin_ || !kuyruk_.empty(); });
        // Empty here means bitsin_ is set; pieces left over run first.
        if (kuyruk_.empty()) return;
        auto is = std::move(kuyruk_.front());
        kuyruk_.pop_front();
        tut.unlock();
        is();
        tut.lock();
    }
}

}  // namespace tanzo
