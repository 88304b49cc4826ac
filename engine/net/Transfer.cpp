#include "engine/net/Transfer.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

std::string textInfo(CURL* handle, CURLINFO info) {
    const char* text = nullptr;
    curl_easy_getinfo(handle, info, &text);
    return text ? text : "";
}

} // namespace

Transfer::Transfer(std::string url, const HttpOptions& options, std::string trustedPem)
    : url_(std::move(url)), sizeLimit_(options.sizeLimit) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    // Left without an address, the transfer fails as soon as it is run.
    if (hasWebAddress())
        set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, long{options.followRedirects});
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would still wait for a slow name server.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    if (!trustedPem.empty()) {
        curl_blob authorities{trustedPem.data(), trustedPem.size(), CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &authorities);
    }
}

std::size_t Transfer::receive(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (size > self.sizeLimit_ - self.body_.size())
        return CURL_WRITEFUNC_ERROR;
    self.body_.append(data, size);
    return size;
}

HttpResponse Transfer::finish(CURLcode code) {
    // Nothing was asked of anyone: this is how a build without servers runs, and no fault.
    if (!hasWebAddress())
        return {.error = "No web address"};
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && status / 100 == 2)
        return {.body = std::move(body_), .contentType = textInfo(handle(), CURLINFO_CONTENT_TYPE)};
    if (std::string target = textInfo(handle(), CURLINFO_REDIRECT_URL); code == CURLE_OK && isWebAddress(target))
        return {.redirect = std::move(target)};

    // libcurl's longer messages can quote the address with its query, so only the fixed ones are used.
    std::string error = code == CURLE_OK            ? fmt::format("Status {}", status)
                        : code == CURLE_WRITE_ERROR ? "The answer is too large"
                                                    : curl_easy_strerror(code);
    log::debug("GET {} failed: {}", loggable(url_), error);
    return {.error = std::move(error)};
}

} // namespace engine
