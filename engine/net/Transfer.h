#pragma once

#include "engine/base/Handle.h"
#include "engine/net/HttpTypes.h"
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <string>

namespace engine {

/// One GET as libcurl sees it, with every rule on addresses, certificates and limits. `HttpClient` runs it.
class Transfer {
public:
    /// An empty `trustedPem` leaves the system's certificate authorities in charge.
    Transfer(std::string url, const HttpOptions& options, std::string trustedPem);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    bool hasWebAddress() const { return isWebAddress(url_); }

    /// The outcome, given what libcurl made of the transfer.
    HttpResponse finish(CURLcode code);

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer);

    std::string url_;
    std::size_t sizeLimit_;
    std::string body_;
    Handle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

} // namespace engine
