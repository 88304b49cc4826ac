/*
 * Feeds JSON text to two readers and checks both what they give back and what they refuse.
 * json::parse builds a tree whose values are then asked for by key, and a value of another type
 * comes back as nullopt or as an empty array. membersOf instead splits one object into members
 * with a decoded name and the texts as written. A surrogate without its other half is replaced by
 * text(), while membersOf keeps it in the name.
 */
#include "engine/storage/Json.h"

#include "engine/storage/JsonObject.h"

#include <gtest/gtest.h>

#include <tuple>

namespace engine {

TEST(Json, AWrongTypeCountsAsMissing) {
    // A number too large for a double, of either sign or written out in full, is one more that is not an int.
    const auto root = json::parse(R"({"text": "é", "int": -7, "list": [1, {"int": 0}], "digits": "1e400",
                                      "real": 1.5, "huge": 2147483648, "tiny": 1.00000000001e-2147483639,
                                      "large": 1e400, "small": -1E+309, "long": )" +
                                  std::string(310, '9') + "}");
    EXPECT_EQ(json::text(root, "text"), "é");
    EXPECT_EQ(json::text(root, "digits"), "1e400");
    EXPECT_EQ(json::integer(root, "int"), -7);
    const auto list = json::array(root, "list");
    ASSERT_EQ(list.size(), 2);
    // list[0] is the number 1 and no object, so asking it for a member must give nothing rather
    // than fail.
    EXPECT_EQ(json::integer(list[0], "int"), std::nullopt);
    EXPECT_EQ(json::integer(list[1], "int"), 0);

    // 2147483648 is one more than the largest 32-bit int. The exponent of "tiny" fits an int as
    // written, but counting its 11 decimals into it gives -2147483639 - 11 = -2147483650, which
    // does not.
    for (const char* key : {"text", "list", "real", "huge", "tiny", "large", "small", "long", "absent"})
        EXPECT_EQ(json::integer(root, key), std::nullopt) << key;
    EXPECT_EQ(json::text(root, "real"), std::nullopt);
    EXPECT_TRUE(json::array(root, "text").empty());
}

TEST(Json, EveryTextReadIsUtf8) {
    const auto root = json::parse(R"({"low": "a\uDFAAb", "high": "\uD800", "twoHighs": "\uD800\uD801",
                                      "pair": "\uD83D\uDE00", "escaped": "\\uD800", "quote": "\"\uDFAA"})");
    EXPECT_EQ(json::text(root, "low"), "a\uFFFDb");
    EXPECT_EQ(json::text(root, "high"), "\uFFFD");
    EXPECT_EQ(json::text(root, "twoHighs"), "\uFFFD\uFFFD");
    EXPECT_EQ(json::text(root, "pair"), "\U0001F600");
    // The first backslash escapes the second, so uD800 is plain text here and nothing is replaced.
    EXPECT_EQ(json::text(root, "escaped"), "\\uD800");
    EXPECT_EQ(json::text(root, "quote"), "\"\uFFFD");
}

TEST(Json, RubbishAndEndlessNestingAreHarmless) {
    // A parser that calls itself for each level could run out of stack on a million brackets.
    // Unclosed they are refused, closed they are an array, so depth alone is no reason to refuse.
    const std::string opening(1'000'000, '[');
    for (const std::string& text :
         {std::string(), std::string("{\"a\":1"), std::string("{}}"), std::string("[\"\xff\"]"),
          std::string("[1e400x]"), std::string("[1.5e]"), std::string("[01]"), std::string("[-]"), opening})
        EXPECT_TRUE(json::parse(text).IsNull()) << text.substr(0, 20);
    EXPECT_TRUE(json::parse(opening + std::string(opening.size(), ']')).IsArray());
}

} // namespace engine

namespace engine::json {

TEST(JsonObject, GivesEachMemberAsAReaderFindsItAndAsItWasWritten) {
    // Spaces between tokens go from valueText, while the space and the comma inside the string
    // stay, and the escaped quote before them must not end it.
    const auto members = membersOf("\xEF\xBB\xBF \r\n{ \"a\\u0062\\\"\" :\t[ 1 ,{\"x\" : \"\\u00e9 \\\" ,\"} ] ,"
                                   "\"k\\udfff\":1, \"k\\uDFFE\":2, \"k\\u0000\":-0.0e+1, \"\\uD83D\\uDE00\":null }\n");
    ASSERT_TRUE(members);
    // Members come in the order of the text. ED BF BF is U+DFFF put into three bytes as if it were
    // a character, so such a name is not valid UTF-8.
    const std::vector<std::tuple<std::string, std::string, std::string, Member::Kind>> expected{
        {"ab\"", R"("a\u0062\"")", R"([1,{"x":"\u00e9 \" ,"}])", Member::Kind::Array},
        // Names that differ only in a surrogate without its other half stay apart.
        {"k\xED\xBF\xBF", R"("k\udfff")", "1", Member::Kind::Number},
        {"k\xED\xBF\xBE", R"("k\uDFFE")", "2", Member::Kind::Number},
        {std::string("k\0", 2), R"("k\u0000")", "-0.0e+1", Member::Kind::Number},
        {"\U0001F600", R"("\uD83D\uDE00")", "null", Member::Kind::Null}};
    ASSERT_EQ(members->size(), expected.size());
    for (std::size_t at = 0; at < expected.size(); ++at) {
        const auto& [name, nameText, valueText, kind] = expected[at];
        EXPECT_EQ((*members)[at].name, name) << at;
        EXPECT_EQ((*members)[at].nameText, nameText) << at;
        EXPECT_EQ((*members)[at].valueText, valueText) << at;
        EXPECT_EQ((*members)[at].kind, kind) << at;
    }
    EXPECT_EQ(json::quoted(std::string("a\"\\\n\x01\0\xC3\xA9", 8)), R"("a\"\\\u000a\u0001\u0000)"
                                                                     "\xC3\xA9\"");
}

TEST(JsonObject, RefusesAllButOneObjectInJsonsOwnGrammar) {
    const std::string deep(1'000'000, '[');
    // The same depth is accepted once its brackets are closed, so the last text of the list below
    // is refused for the missing ones.
    EXPECT_TRUE(membersOf("{\"a\":" + deep + std::string(deep.size(), ']') + "}"));
    // Of the bytes that are not UTF-8, C0 AF is an overlong slash, ED A0 80 a surrogate, F4 90 80
    // 80 lies above U+10FFFF and C3 lacks its second byte. A byte order mark is taken once, at the
    // start, and a form feed is no JSON space.
    for (const std::string& text : std::vector<std::string>{"",
                                                            "[]",
                                                            "\"a\"",
                                                            "{} {}",
                                                            "{\"a\":1",
                                                            "{\"a\":1,}",
                                                            "{\"a\" 1}",
                                                            "{a:1}",
                                                            "{\"a\":[1,]}",
                                                            "{\"a\":{\"b\"}}",
                                                            "{\"a\":[1}",
                                                            "{\"a\":01}",
                                                            "{\"a\":1.}",
                                                            "{\"a\":.5}",
                                                            "{\"a\":-}",
                                                            "{\"a\":1e}",
                                                            "{\"a\":+1}",
                                                            "{\"a\":NaN}",
                                                            "{\"a\":tru}",
                                                            "{\"a\":\"\\x\"}",
                                                            "{\"a\":\"\\u12\"}",
                                                            "{\"a\":\"\x01\"}",
                                                            "{\"a\":\"\x80\"}",
                                                            "{\"a\":\"\xC0\xAF\"}",
                                                            "{\"a\":\"\xED\xA0\x80\"}",
                                                            "{\"a\":\"\xF4\x90\x80\x80\"}",
                                                            "{\"a\":\"\xC3\"}",
                                                            "{\"a\":\"b}",
                                                            "{\"a\":1}\xEF\xBB\xBF",
                                                            "\xEF\xBB\xBF\xEF\xBB\xBF{}",
                                                            "{\"a\":1}\f",
                                                            "{\"a\":" + deep + "}"})
        EXPECT_FALSE(membersOf(text)) << text.substr(0, 30);
}

} // namespace engine::json
