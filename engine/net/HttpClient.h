#pragma once

#include "engine/base/Mailbox.h"
#include "engine/net/HttpTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Makes GET requests on one network thread and hands the results to the game thread. Only web addresses are fetched
/// or followed; any other fails at once, without a word in the log, as every request of a build without servers does.
/// Destroying the client abandons what is under way without waiting for it.
class HttpClient {
public:
    using Handler = std::function<void(HttpResponse)>;

    /// Owns a request. Once it is destroyed or replaced, the transfer is dropped and the handler never runs.
    using Request = std::shared_ptr<Handler>;

    explicit HttpClient(Mailbox& mailbox);
    ~HttpClient();

    /// Sends a request whose answer nobody needs. These go out one after another, in the order given.
    void send(std::string url);

    /// Starts a request beside any others. `handler` runs on the game thread, never from within this call.
    [[nodiscard]] Request get(std::string url, Handler handler, const HttpOptions& options = {});

    /// A request that fails before anybody is asked: its handler runs on the game thread, as any other's does.
    [[nodiscard]] Request refuse(Handler handler) { return get({}, std::move(handler)); }

    /// Fetches on the calling thread, which is blocked for `timeLimit` at most.
    HttpResponse fetch(std::string url, std::chrono::milliseconds timeLimit);

    /// Trusts the given certificate, in PEM form, in place of the system's bundle.
    void trust(std::string pem);

    /// Waits until every request has ended and its result is in the mailbox. False when `patience` ran out first.
    bool waitUntilIdle(std::chrono::milliseconds patience = std::chrono::seconds(30));

private:
    class Network;
    std::unique_ptr<Network> network_;
};

} // namespace engine
