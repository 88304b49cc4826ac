#include "engine/storage/Json.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Json, AWrongTypeCountsAsMissing) {
    const auto root = json::parse(R"({"text": "é", "int": -7, "list": [1, {"int": 0}],
                                      "real": 1.5, "huge": 2147483648, "tiny": 1.00000000001e-2147483639})");
    EXPECT_EQ(json::text(root, "text"), "é");
    EXPECT_EQ(json::integer(root, "int"), -7);
    const auto list = json::array(root, "list");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(json::integer(list[0], "int"), std::nullopt);
    EXPECT_EQ(json::integer(list[1], "int"), 0);

    for (const char* key : {"text", "list", "real", "huge", "tiny", "absent"})
        EXPECT_EQ(json::integer(root, key), std::nullopt) << key;
    EXPECT_EQ(json::text(root, "real"), std::nullopt);
    EXPECT_TRUE(json::array(root, "text").empty());
}

TEST(Json, RubbishAndEndlessNestingAreHarmless) {
    const std::string opening(1'000'000, '[');
    for (const std::string& text :
         {std::string(), std::string("{\"a\":1"), std::string("{}}"), std::string("[\"\xff\"]"), opening})
        EXPECT_TRUE(json::parse(text).IsNull()) << text.substr(0, 20);
    EXPECT_TRUE(json::parse(opening + std::string(opening.size(), ']')).IsArray());
}

} // namespace engine
