/*
 * Starts repeating loops whose ticks arrive through a Mailbox, first by the real clock and then by
 * simulated time.
 */
#include "engine/base/BackgroundLoops.h"

#include <gtest/gtest.h>

namespace engine {

using namespace std::chrono_literals;

TEST(BackgroundLoopsThreads, TickOnTheGameThreadAndStopWithoutWaiting) {
    Mailbox mailbox;
    int ticks = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        BackgroundLoops loops(mailbox);
        // This loop is still in its first minute when the scope ends, so the destructor has to cut
        // the wait short.
        loops.start(60s, [] {});
        loops.start(20ms, [&, gameThread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), gameThread);
            ++ticks;
        });
        while (ticks < 4)
            mailbox.deliver();
        EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

TEST(BackgroundLoopsThreads, FollowSimulatedTimeAloneOnceAskedTo) {
    Mailbox mailbox;
    BackgroundLoops loops(mailbox);
    int ticks = 0;
    loops.start(50ms, [&] { ++ticks; });
    loops.simulateTime();
    // Ticks already posted by the real clock are delivered here and then dropped from the count.
    mailbox.deliver();
    ticks = 0;
    std::this_thread::sleep_for(120ms);
    for (int frame = 1; frame <= 600; ++frame) {
        loops.advance(1.0 / 60);
        mailbox.deliver();
        // 50 ms is three frames of 1/60 s: frame 2 gives 0 ticks, frame 3 gives 1.
        ASSERT_EQ(ticks, frame / 3);
    }
}

} // namespace engine
