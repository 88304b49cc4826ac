/*
 * Answers questions about web addresses and rewrites them, using libcurl's URL parser. Apart from
 * withoutFragment, each function goes through parse, which gives an owned handle, or null for
 * anything but http and https. Callers read parts from that handle, or change it and have the
 * address put together again.
 */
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
    // libcurl allocated the text, so it is released here, after the returned string has copied it.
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

bool isOnDomain(std::string_view url, std::string_view domain) {
    const auto host = hostOf(url);
    return host && !domain.empty() && ('.' + *host).ends_with('.' + lowerCase(std::string(domain)));
}

std::optional<std::string> resolveUrl(std::string_view base, std::string_view reference) {
    constexpr auto kBlank = " \t\r\n";
    // For a blank reference, min turns npos into the full length, and below npos + 1 wraps to 0,
    // so it ends up empty.
    reference.remove_prefix(std::min(reference.find_first_not_of(kBlank), reference.size()));
    reference = reference.substr(0, reference.find_last_not_of(kBlank) + 1);
    // The parser would take a bare fragment for the name of another page, and drop an empty one.
    const std::string page = withoutFragment(reference);
    const ParsedUrl parsed = parse(withoutFragment(base));
    if (!parsed || (!page.empty() && curl_url_set(parsed.get(), CURLUPART_URL, page.c_str(),
                                                  CURLU_URLENCODE | CURLU_ALLOW_SPACE) != CURLUE_OK))
        return std::nullopt;
    const std::string url = partOf(parsed, CURLUPART_URL).append(reference.substr(page.size()));
    return isWebAddress(url) ? std::optional(url) : std::nullopt;
}

std::string withoutFragment(std::string_view url) {
    return std::string(url.substr(0, url.find('#')));
}

std::string loggable(std::string_view url) {
    const ParsedUrl parsed = parse(url);
    if (!parsed)
        return "(no web address)";
    // Setting a part to null removes it from the handle.
    for (const CURLUPart secret : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_QUERY, CURLUPART_FRAGMENT})
        curl_url_set(parsed.get(), secret, nullptr, 0);
    return partOf(parsed, CURLUPART_URL);
}

} // namespace engine
