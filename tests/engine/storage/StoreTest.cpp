#include "tests/support/TestStage.h"

#include <gmock/gmock.h>

namespace support {
namespace {

struct Saving : testing::Test, TestStage {
    const std::string file = engine().files().writablePath() + "other.json";
};

TEST_F(Saving, TheWritesOfOneFrameReachTheDiskTogetherAndAtOnce) {
    layer->run(call([this] {
        store().setInt("coins", 5);
        EXPECT_EQ(saved().getInt("coins", 0), 0);
        store().setBool("toy", true);
    }));
    step(1.0 / 60);
    EXPECT_EQ(saved().getInt("coins", 0), 5);
    EXPECT_TRUE(saved().getBool("toy", false));

    store().setInt("coins", 6);
    down({1, 1});
    EXPECT_EQ(saved().getInt("coins", 0), 6) << "what a touch changes does not wait for a frame";
}

TEST_F(Saving, AValueOfTheWrongTypeReadsAsItsDefault) {
    replaceFile(file, R"({"a": true, "b": "7", "c": 1.5, "d": 99999999999, "e": [1], "f": 1})");
    const Store read(file);
    for (const char* key : {"a", "b", "c", "d", "e"})
        EXPECT_EQ(read.getInt(key, -1), -1) << key;
    EXPECT_FALSE(read.getBool("f", false));
    EXPECT_EQ(read.getInt("f", 0), 1);
}

TEST_F(Saving, EveryDamagedFileIsKept) {
    allowErrors();
    const std::vector<std::pair<std::string, std::string>> damaged{
        {".damaged", R"({"coins": 12)"}, {".damaged2", "[]"}, {".damaged3", std::string(500000, '[')}};
    for (const auto& [suffix, content] : damaged) {
        replaceFile(file, content);
        Store fresh(file);
        fresh.setInt("coins", 1);
        fresh.flush();
    }
    for (const auto& [suffix, content] : damaged)
        EXPECT_TRUE(contentOf(file + suffix) == content) << suffix;
    EXPECT_THAT(logged(), testing::Contains(testing::HasSubstr("is damaged")));
}

TEST_F(Saving, AFullDiskKeepsTheOldSaveAndTheNextChangeSavesEverything) {
    allowErrors();
    replaceFile(file, R"({"coins": 1})");
    Store full(file);
    std::filesystem::create_symlink("/dev/full", file + ".new");
    full.setInt("coins", 2);
    full.flush();
    full.waitForDisk();
    EXPECT_THAT(logged(), testing::Contains(testing::HasSubstr("cannot save")));
    EXPECT_EQ(Store(file).getInt("coins", 0), 1);
    full.setBool("toy", true);
    full.flush();
    full.waitForDisk();
    EXPECT_EQ(Store(file).getInt("coins", 0), 2);
}

} // namespace
} // namespace support
