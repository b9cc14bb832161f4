// Work done on a thread of its own, one piece after another in the order it
// was handed over, so that the window's thread never waits for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tanzo {

class SiraliIsler {
public:
    SiraliIsler() = default;
    SiraliIsler(const SiraliIsler&) = delete;
    SiraliIsler& operator=(const SiraliIsler&) = delete;
    ~SiraliIsler() { bitir(); }

    // Queues `is`; the thread starts with the first piece.
    void ekle(std::function<void()> is);

    // Waits until everything queued is done and ends the thread (work queued
    // later starts it again). A write under way is finished, never dropped.
    void bitir();

private:
    void calis();

    std::mutex kilit_;
    std::condition_variable uyandir_;
    std::deque<std::function<void()>> kuyruk_;
    bool bitsin_ = false;
    std::thread is_;
};

}  // namespace tanzo
