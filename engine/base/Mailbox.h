#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// The one way onto the game thread. Any thread posts work, and the game thread runs it between frames, in order.
class Mailbox {
public:
    void post(std::function<void()> work) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(work));
    }

    /// Runs what has been posted so far. What that work posts waits for the next delivery.
    void deliver() {
        std::vector<std::function<void()>> due;
        {
            const std::scoped_lock lock(mutex_);
            due.swap(waiting_);
        }
        for (auto& work : due)
            work();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

} // namespace engine
