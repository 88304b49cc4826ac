#include "engine/storage/Json.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(json::integer(list[0], "int"), std::nullopt);
    EXPECT_EQ(json::integer(list[1], "int"), 0);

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
    EXPECT_EQ(json::text(root, "escaped"), "\\uD800");
    EXPECT_EQ(json::text(root, "quote"), "\"\uFFFD");
}

TEST(Json, RubbishAndEndlessNestingAreHarmless) {
    const std::string opening(1'000'000, '[');
    for (const std::string& text :
         {std::string(), std::string("{\"a\":1"), std::string("{}}"), std::string("[\"\xff\"]"),
          std::string("[1e400x]"), std::string("[1.5e]"), std::string("[01]"), std::string("[-]"), opening})
        EXPECT_TRUE(json::parse(text).IsNull()) << text.substr(0, 20);
    EXPECT_TRUE(json::parse(opening + std::string(opening.size(), ']')).IsArray());
}

} // namespace engine
