#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real web server on 127.0.0.1. A path that it was told nothing about answers 404.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    enum class Fault {
        None,
        Hang,     ///< Says nothing until the path is given another reply or the server stops.
        CutShort, ///< Promises more of the body than it sends.
    };

    struct Reply {
        std::string body;
        std::string contentType = "application/octet-stream";
        int status = 200;
        std::string location;
        Fault fault = Fault::None;
        /// More than one sends the body chunked, in that many writes, so that it arrives in pieces.
        std::size_t pieces = 1;
    };

    explicit LoopbackServer(Scheme scheme = Scheme::Https);
    ~LoopbackServer();

    /// Such as "https://127.0.0.1:40123", followed by `path`.
    std::string url(const std::string& path = "") const;

    /// The self-made certificate of every HTTPS server of this process, for `HttpClient::trust`.
    static std::string certificate();

    /// Sets what `path` answers from now on, whatever the query.
    void serve(const std::string& path, Reply reply);

    /// The requests since the last asking, in order of arrival, each as its path and query.
    std::vector<std::string> takeRequests();

    /// Waits until a request for `path` is among those not yet taken.
    bool waitForRequest(const std::string& path);

    /// From now on connections are refused.
    void stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace support
