#include "engine/storage/Json.h"

#include <charconv>

namespace engine::json {
namespace {

constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Where the number that starts at `at` ends, by JSON's rules, or `at` when none starts there.
std::size_t numberEnd(std::string_view text, std::size_t at) {
    const auto charAt = [text](std::size_t place) { return place < text.size() ? text[place] : '\0'; };
    const auto afterDigits = [&](std::size_t place) {
        while (isDigit(charAt(place)))
            ++place;
        return place;
    };
    std::size_t end = charAt(at) == '-' ? at + 1 : at;
    if (!isDigit(charAt(end)))
        return at;
    end = charAt(end) == '0' ? end + 1 : afterDigits(end);
    if (charAt(end) == '.' && isDigit(charAt(end + 1)))
        end = afterDigits(end + 1);
    if (charAt(end) == 'e' || charAt(end) == 'E') {
        const std::size_t digits = charAt(end + 1) == '+' || charAt(end + 1) == '-' ? end + 2 : end + 1;
        if (isDigit(charAt(digits)))
            end = afterDigits(digits);
    }
    return end;
}

bool isInt(std::string_view number) {
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size();
}

std::optional<unsigned> escapedUnit(std::string_view text, std::size_t at) {
    unsigned unit = 0;
    if (at + 6 > text.size() || text.substr(at, 2) != "\\u")
        return std::nullopt;
    const char* digits = text.data() + at + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    return error == std::errc() && end == digits + 4 ? std::optional(unit) : std::nullopt;
}

bool isHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Readies a text for RapidJSON, which refuses all of it for one number too large for a double, even when asked for the
/// digits alone. It also turns an escaped low surrogate without its high one into bytes that are not UTF-8, and refuses
/// a high one without its low one. So numbers other than ints become null here, as nothing reads them, and lone
/// surrogates U+FFFD, so that every text read is UTF-8 that can be written out again.
std::string readable(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"')
            inString = !inString;
        if (!inString) {
            const std::size_t end = numberEnd(text, at);
            if (end == at) {
                mended += text[at++];
                continue;
            }
            const auto number = text.substr(at, end - at);
            mended += isInt(number) ? number : "null";
            at = end;
            continue;
        }
        if (text[at] != '\\' || at + 1 == text.size()) {
            mended += text[at++];
            continue;
        }
        const auto unit = escapedUnit(text, at);
        const auto low = unit && isHighSurrogate(*unit) ? escapedUnit(text, at + 6) : std::nullopt;
        std::size_t length = unit ? 6 : 2;
        if (low && isLowSurrogate(*low))
            length = 12;
        if (length == 6 && (isHighSurrogate(*unit) || isLowSurrogate(*unit)))
            mended += "\\uFFFD";
        else
            mended += text.substr(at, length);
        at += length;
    }
    return mended;
}

} // namespace

rapidjson::Document parse(std::string_view text) {
    const std::string ready = readable(text);
    rapidjson::Document document;
    if (document.Parse<kFlags>(ready.data(), ready.size()).HasParseError())
        return {};
    return document;
}

const Value* member(const Value& object, const char* key) {
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::optional<std::string> text(const Value& object, const char* key) {
    const Value* value = member(object, key);
    if (!value || !value->IsString())
        return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<int> integer(const Value& object, const char* key) {
    const Value* value = member(object, key);
    return value && value->IsInt() ? std::optional(value->GetInt()) : std::nullopt;
}

std::span<const Value> array(const Value& object, const char* key) {
    const Value* value = member(object, key);
    if (!value || !value->IsArray())
        return {};
    return {value->Begin(), value->Size()};
}

} // namespace engine::json
