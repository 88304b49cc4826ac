/*
 * Posts jobs to a Worker and checks their order, and that its destructor finishes what is queued.
 */
#include "engine/base/Worker.h"

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <vector>

namespace engine {

TEST(WorkerThreads, DoesItsJobsInOrderWithoutHoldingUpTheCallerAndLeavesNoneUndone) {
    std::string done;
    std::latch mayGoOn(1);
    {
        Worker worker;
        // This job blocks the worker until the count down, so a post that waited for it would hang
        // the test.
        worker.post([&] { mayGoOn.wait(); });
        worker.post([&] { done += 'a'; });
        worker.post([&] { done += 'b'; });
        mayGoOn.count_down();
        worker.wait();
        EXPECT_EQ(done, "ab");
        for (int job = 0; job < 1000; ++job)
            worker.post([&] { done += 'c'; });
    }
    EXPECT_EQ(done.size(), 1002U);
}

} // namespace engine
