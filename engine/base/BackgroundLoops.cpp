/*
 * Ticks reach the mailbox by one of two clocks: a thread for each loop that sleeps between posts,
 * or, once time is simulated, a countdown that `advance` lowers. Either way the tick itself runs
 * only when the mailbox is delivered.
 */
#include "engine/base/BackgroundLoops.h"

#include <condition_variable>

namespace engine {
namespace {

/// Sixty frames add up to a second only nearly.
constexpr std::chrono::microseconds kRounding(10);

} // namespace

void BackgroundLoops::start(std::chrono::milliseconds period, std::function<void()> tick) {
    mailbox_.post(tick);
    // With a period of 0, the inner loop of `advance` would never end.
    period = std::max(period, std::chrono::milliseconds(1));
    Loop& loop = loops_.emplace_back(Loop{.period = period, .tick = std::move(tick), .untilDue = period});
    if (!simulated_)
        loop.thread = std::jthread([this, &loop](const std::stop_token& stop) { keepTicking(loop, stop); });
}

void BackgroundLoops::keepTicking(const Loop& loop, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, stop, loop.period, [&] { return stop.stop_requested(); }))
        mailbox_.post(loop.tick);
}

void BackgroundLoops::simulateTime() {
    simulated_ = true;
    for (Loop& loop : loops_)
        loop.thread = {};
}

void BackgroundLoops::advance(double seconds) {
    if (!simulated_)
        return;
    // With a period of 100 ms, advancing by 0.25 posts two ticks and leaves 50 ms until the next.
    for (Loop& loop : loops_)
        for (loop.untilDue -= Seconds(seconds); loop.untilDue < kRounding; loop.untilDue += loop.period)
            mailbox_.post(loop.tick);
}

} // namespace engine
