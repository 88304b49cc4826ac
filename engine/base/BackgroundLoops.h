#pragma once

#include "engine/base/Mailbox.h"

#include <chrono>
#include <list>
#include <thread>

namespace engine {

/// Work that recurs for the whole run, whatever screen is showing. Each loop has a thread that only waits and posts its
/// tick to the game thread, and that stops when this object goes. All members are for the game thread.
class BackgroundLoops {
public:
    explicit BackgroundLoops(Mailbox& mailbox) : mailbox_(mailbox) {}

    /// Posts `tick` at once, and again after every `period`.
    void start(std::chrono::milliseconds period, std::function<void()> tick);

    /// Stops the threads for good. From now on the loops' time passes only through `advance`.
    void simulateTime();

    /// Posts the ticks that fall due within so much simulated time. Does nothing in real time.
    void advance(double seconds);

private:
    using Seconds = std::chrono::duration<double>;

    struct Loop {
        Seconds period;
        std::function<void()> tick;
        Seconds untilDue; ///< In simulated time.
        std::jthread thread;
    };

    void keepTicking(const Loop& loop, const std::stop_token& stop);

    Mailbox& mailbox_;
    bool simulated_ = false;
    std::list<Loop> loops_;
};

} // namespace engine
