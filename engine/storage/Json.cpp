#include "engine/storage/Json.h"

#include <rapidjson/memorystream.h>

#include <charconv>

namespace engine::json {
namespace {

constexpr unsigned kFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;

/// Converts the numbers itself: RapidJSON overflows on one like 1.00000000001e-2147483639.
struct Builder : rapidjson::Document {
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        int number = 0;
        const auto [end, error] = std::from_chars(digits, digits + length, number);
        return error == std::errc() && end == digits + length ? Int(number) : Null();
    }
};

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

/// RapidJSON turns an escaped low surrogate without its high one into bytes that are not UTF-8, and refuses a high one
/// without its low one. Both become U+FFFD here, so that every text read is UTF-8 that can be written out again.
std::string mendLoneSurrogates(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"')
            inString = !inString;
        if (!inString || text[at] != '\\' || at + 1 == text.size()) {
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
    std::string mended;
    if (text.find("\\u") != std::string_view::npos) {
        mended = mendLoneSurrogates(text);
        text = mended;
    }
    Builder builder;
    auto read = [&](auto&) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        return !rapidjson::Reader().Parse<kFlags>(stream, builder).IsError();
    };
    return std::move(builder.Populate(read));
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
