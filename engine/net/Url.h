#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether `url` is an absolute http or https address: the only kind that is ever fetched or opened.
bool isWebAddress(std::string_view url);

/// The host of a web address, in lower case.
std::optional<std::string> hostOf(std::string_view url);

/// What may be logged of an address: no query, which can hold a key, and no user or password.
std::string loggable(std::string_view url);

} // namespace engine
