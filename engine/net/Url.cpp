#include "engine/net/Url.h"

#include "engine/base/Handle.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using ParsedUrl = Handle<CURLU, curl_url_cleanup>;

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Null for anything but a web address.
ParsedUrl parse(std::string_view url) {
    // The parser forgives one slash or three and would stop at a zero byte; another program might read those otherwise.
    const auto slashes = url.find("://");
    if (slashes == url.npos || url.substr(slashes).starts_with(":///") || url.find('\0') != url.npos)
        return nullptr;
    const std::string scheme = lowerCase(std::string(url.substr(0, slashes)));
    if (scheme != "http" && scheme != "https")
        return nullptr;
    ParsedUrl parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return nullptr;
    return parsed;
}

std::string partOf(const ParsedUrl& url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url.get(), part, &text, 0);
    const Handle<char, curl_free> owner(text);
    return text ? text : "";
}

} // namespace

bool isWebAddress(std::string_view url) {
    return parse(url) != nullptr;
}

std::optional<std::string> hostOf(std::string_view url) {
    const ParsedUrl parsed = parse(url);
    if (!parsed)
        return std::nullopt;
    return lowerCase(partOf(parsed, CURLUPART_HOST));
}

std::string loggable(std::string_view url) {
    const ParsedUrl parsed = parse(url);
    if (!parsed)
        return "(no web address)";
    for (const CURLUPart secret : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_QUERY, CURLUPART_FRAGMENT})
        curl_url_set(parsed.get(), secret, nullptr, 0);
    return partOf(parsed, CURLUPART_URL);
}

} // namespace engine
