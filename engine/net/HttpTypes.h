#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

struct HttpOptions {
    /// When false, a redirect is handed back in `HttpResponse::redirect` instead.
    bool followRedirects = true;
    /// For the whole transfer, in real time.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
    /// For the body, after any decompression.
    std::size_t sizeLimit = 8 << 20;
};

/// How a GET ended: with a whole body, with a redirect that was not followed, or with an error.
struct HttpResponse {
    std::string body;
    std::string contentType;
    /// The web address that the server points to.
    std::string redirect;
    /// Why it failed. An error status, a cut answer and an untrusted certificate are all failures.
    std::string error;

    bool ok() const { return error.empty() && redirect.empty(); }
};

} // namespace engine
