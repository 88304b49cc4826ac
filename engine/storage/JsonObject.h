#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads one JSON object member by member, each both as a reader of it finds it and as the text wrote it, so that a
/// file can be written back with what nobody read in it exactly as it stood. It holds to JSON's grammar to the letter:
/// what another reader would refuse it refuses, and what it takes every other reader takes the same way.
namespace engine::json {

struct Member {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// The name as read, with its escapes undone. An escaped surrogate without its other half, which no character
    /// is, stays as its own three bytes, so that names differing only there stay apart.
    std::string name;
    /// The name and the value as written, quotes and escapes and all, but without the spaces between a value's parts.
    std::string nameText;
    std::string valueText;
    Kind kind = Kind::Null;
};

/// The members of the object that `text` is, in their order; nothing when `text` is anything but one object, with
/// nothing but spaces around it. A byte-order mark at the start is read as if it were not there. Strings must be
/// UTF-8. However deep its values nest, the stack does not grow.
std::optional<std::vector<Member>> membersOf(std::string_view text);

/// `text` as a JSON string, with its quotes: the quote, the backslash and the control characters escaped.
std::string quoted(std::string_view text);

} // namespace engine::json
