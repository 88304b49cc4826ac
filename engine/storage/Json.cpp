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

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t afterSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

/// Where the string whose quote is at `at` ends, just after its closing quote.
std::size_t stringEnd(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return text.size();
}

/// Where the value that starts at `at` ends. Adds its text to `written`, without the spaces between its parts.
std::size_t valueEnd(std::string_view text, std::size_t at, std::string& written) {
    int depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            const std::size_t end = stringEnd(text, at);
            written += text.substr(at, end - at);
            at = end;
            continue;
        }
        if ((c == ',' || c == '}' || c == ']') && depth == 0)
            break;
        if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
        if (!isSpace(c))
            written += c;
        ++at;
    }
    return at;
}

} // namespace

rapidjson::Document parse(std::string_view text) {
    const std::string ready = readable(text);
    rapidjson::Document document;
    if (document.Parse<kFlags>(ready.data(), ready.size()).HasParseError())
        return {};
    return document;
}

std::optional<std::vector<std::pair<std::string, std::string>>> membersAsWritten(std::string_view text) {
    const auto document = parse(text);
    if (!document.IsObject())
        return std::nullopt;
    // What `parse` read has the text's own shape, as it changes only numbers and escapes, so the text is walked member
    // by member beside it.
    std::vector<std::pair<std::string, std::string>> members;
    members.reserve(document.MemberCount());
    std::size_t at = afterSpace(text, 0) + 1;
    for (const auto& member : document.GetObject()) {
        at = afterSpace(text, at);
        if (at < text.size() && text[at] == ',')
            at = afterSpace(text, at + 1);
        at = afterSpace(text, stringEnd(text, at)) + 1;
        std::string written;
        at = valueEnd(text, afterSpace(text, at), written);
        members.emplace_back(std::string(member.name.GetString(), member.name.GetStringLength()), std::move(written));
    }
    return members;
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
