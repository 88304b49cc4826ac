#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether `url` is an absolute http or https address: the only kind that is ever fetched or opened.
bool isWebAddress(std::string_view url);

/// The host of a web address, in lower case.
std::optional<std::string> hostOf(std::string_view url);

/// Whether the address's host is `domain` or a subdomain of it. Nothing is on an empty domain.
bool isOnDomain(std::string_view url, std::string_view domain);

/// The web address that a reference on the page at `base` means. Nothing when that is any other kind of address.
std::optional<std::string> resolveUrl(std::string_view base, std::string_view reference);

/// What comes before the "#".
std::string withoutFragment(std::string_view url);

/// What may be logged of an address: no query, which can hold a key, and no user or password.
std::string loggable(std::string_view url);

} // namespace engine
