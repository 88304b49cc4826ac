#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Does jobs that would hold up a frame on a thread of its own, one after the other in the order given. The thread
/// starts with the first job. Every job is done before the worker goes, so declare it after all that its jobs use.
class Worker {
public:
    ~Worker() { wait(); }

    void post(std::function<void()> job);
    /// Until every job given so far is done.
    void wait();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// A job stays at the front while it is being done.
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_;
};

} // namespace engine
