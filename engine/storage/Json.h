#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Reads JSON that cannot be trusted. Whatever has the wrong type counts as missing, and no text, however deep or odd,
/// reaches one of RapidJSON's assertions or fills the stack.
namespace engine::json {

using Value = rapidjson::Value;

/// A null value for a text that is not JSON. Numbers other than ints, of any size, read as null: nothing here needs
/// them.
rapidjson::Document parse(std::string_view text);

/// Null when `object` is no object or has no such member.
const Value* member(const Value& object, const char* key);

std::optional<std::string> text(const Value& object, const char* key);
std::optional<int> integer(const Value& object, const char* key);
/// Empty when the member is missing.
std::span<const Value> array(const Value& object, const char* key);

} // namespace engine::json
