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

} // namespace

rapidjson::Document parse(std::string_view text) {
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
