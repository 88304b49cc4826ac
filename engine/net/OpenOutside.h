#pragma once

#include <string_view>

// Hands things to the user's own programs. No shell is involved and nothing is waited for.
namespace engine {

/// Opens a web address in the browser. False for any other address, or when there is nothing to open it with.
bool openOutside(std::string_view url);

/// Starts a new message to `recipient` in the mail program.
bool composeMail(std::string_view recipient);

} // namespace engine
