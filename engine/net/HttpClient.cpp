/*
 * Runs GET transfers on one thread around a curl multi handle and posts their results to the
 * mailbox. A request enters `arrived_` under the mutex, a wakeup ends the thread's poll, and the
 * loop moves it to `jobs_`, starts it and hands it over when curl reports its end. The caller owns
 * the handler while job and mailbox hold weak pointers, so letting go of it cancels the request.
 * `fetch` stays outside this loop and blocks its caller.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Transfer.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <optional>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// The longest that a dropped request keeps its connection.
constexpr int kBusyPollMilliseconds = 200;
// An idle wait can be this long because `add` and a stop request both wake the poll.
constexpr int kIdlePollMilliseconds = 3'600'000;

struct Job {
    std::unique_ptr<Transfer> transfer;
    /// None for a request that was only sent. The game thread alone locks it, so handlers also die there.
    std::optional<std::weak_ptr<HttpClient::Handler>> handler;
    bool started = false;
};

} // namespace

class HttpClient::Network {
public:
    explicit Network(Mailbox& mailbox) : mailbox_(mailbox) {}

    std::unique_ptr<Transfer> prepare(std::string url, const HttpOptions& options) {
        const std::scoped_lock lock(mutex_);
        return std::make_unique<Transfer>(std::move(url), options, trustedPem_);
    }

    void add(std::string url, const HttpOptions& options, std::optional<std::weak_ptr<Handler>> handler) {
        Job job;
        job.transfer = prepare(std::move(url), options);
        job.handler = std::move(handler);
        // Without the detour over the thread, a game with no servers set runs alike every time.
        if (!job.transfer->hasWebAddress())
            return handOver(job, CURLE_URL_MALFORMAT);
        const std::scoped_lock lock(mutex_);
        arrived_.push_back(std::move(job));
        // Cleared under the same lock as the push, so a `waitUntilIdle` right after `add` cannot
        // see a stale true.
        idle_ = false;
        curl_multi_wakeup(multi_.get());
    }

    void trust(std::string pem) {
        const std::scoped_lock lock(mutex_);
        trustedPem_ = std::move(pem);
    }

    bool waitUntilIdle(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        return becameIdle_.wait_for(lock, patience, [this] { return idle_; });
    }

private:
    void run(const std::stop_token& stop) {
        // Destroying the `jthread` requests a stop; without this wakeup its join could last a
        // whole idle poll.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            removeJobs([](const Job& job) { return job.handler && job.handler->expired(); });
            takeArrivals();
            startJobs();
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            // After a finished job the poll is skipped, so the next sent request starts at once
            // and `idle_` is brought up to date.
            if (!finishJobs())
                curl_multi_poll(multi_.get(), nullptr, 0, jobs_.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds,
                                nullptr);
        }
        removeJobs([](const Job&) { return true; });
    }

    void takeArrivals() {
        const std::scoped_lock lock(mutex_);
        jobs_.splice(jobs_.end(), arrived_);
        // Finished jobs post their results before they leave `jobs_`, so a waiter woken here finds
        // them in the mailbox.
        idle_ = jobs_.empty();
        if (idle_)
            becameIdle_.notify_all();
    }

    void startJobs() {
        bool sending = false;
        for (Job& job : jobs_) {
            // The first sent job in the list claims the turn, started or not. With A, B and C
            // sent, A runs while B and C wait; once A is removed, B is first.
            const bool waitsItsTurn = !job.handler && std::exchange(sending, true);
            if (!waitsItsTurn && !std::exchange(job.started, true))
                curl_multi_add_handle(multi_.get(), job.transfer->handle());
        }
    }

    /// Hands over the results that are in, and says whether there were any.
    bool finishJobs() {
        bool any = false;
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            // Copies the handle, because `message` is no longer valid once `removeJobs` takes the
            // handle off the multi.
            const auto isDone = [done = message->easy_handle](const Job& job) {
                return job.transfer->handle() == done;
            };
            handOver(*std::ranges::find_if(jobs_, isDone), message->data.result);
            removeJobs(isDone);
            any = true;
        }
        return any;
    }

    void handOver(const Job& job, CURLcode outcome) {
        HttpResponse response = job.transfer->finish(outcome);
        if (job.handler)
            mailbox_.post([request = *job.handler, response = std::move(response)]() mutable {
                // The locked pointer keeps the handler alive through its call, even if it drops
                // its own request.
                if (const Request handler = request.lock())
                    (*handler)(std::move(response));
            });
    }

    void removeJobs(const std::function<bool(const Job&)>& goes) {
        jobs_.remove_if([&](const Job& job) {
            if (!goes(job))
                return false;
            // Must come before the job and its transfer are destroyed.
            curl_multi_remove_handle(multi_.get(), job.transfer->handle());
            return true;
        });
    }

    Mailbox& mailbox_;
    Handle<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::list<Job> jobs_; // The network thread's own.

    std::mutex mutex_;
    std::condition_variable becameIdle_;
    std::list<Job> arrived_;
    std::string trustedPem_;
    bool idle_ = true;

    // Declared last: the thread starts once the members it uses exist, and is joined before they
    // are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

HttpClient::HttpClient(Mailbox& mailbox) {
    // A static, so this setup runs once however many clients are made, and before `Network`
    // creates its multi handle.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    network_ = std::make_unique<Network>(mailbox);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(std::string url) {
    network_->add(std::move(url), {}, std::nullopt);
}

HttpClient::Request HttpClient::get(std::string url, Handler handler, const HttpOptions& options) {
    auto request = std::make_shared<Handler>(std::move(handler));
    network_->add(std::move(url), options, request);
    return request;
}

HttpResponse HttpClient::fetch(std::string url, std::chrono::milliseconds timeLimit) {
    const auto transfer = network_->prepare(std::move(url), {.timeLimit = timeLimit});
    return transfer->finish(transfer->hasWebAddress() ? curl_easy_perform(transfer->handle()) : CURLE_URL_MALFORMAT);
}

void HttpClient::trust(std::string pem) {
    network_->trust(std::move(pem));
}

bool HttpClient::waitUntilIdle(std::chrono::milliseconds patience) {
    return network_->waitUntilIdle(patience);
}

} // namespace engine
