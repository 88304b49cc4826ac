#include "engine/base/Worker.h"

#include "engine/base/Memory.h"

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

TEST(WarmMemoryThreads, DoesTheWorkOnceReadyOrNotAndCanGoWhileStillBeingTouched) {
    constexpr std::size_t kAtlas = std::size_t{2048} * 2048 * 4;
    Worker worker;
    int done = 0;
    {
        WarmMemory warm(kAtlas, worker);
        worker.wait();
        ASSERT_TRUE(warm.isReady());
        warm.spendOn([&] {
            const std::vector<char> texture(kAtlas);
            done += texture.back() == 0 ? 1 : 0;
        });
        warm.spendOn([&] { ++done; });
    }
    std::latch mayGoOn(1);
    worker.post([&] { mayGoOn.wait(); });
    {
        WarmMemory cold(kAtlas, worker);
        EXPECT_FALSE(cold.isReady());
        cold.spendOn([&] { ++done; });
    }
    mayGoOn.count_down();
    worker.wait();
    EXPECT_EQ(done, 3);
}

} // namespace engine
