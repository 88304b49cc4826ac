#include "tests/support/TempFolder.h"
#include "tests/support/TestStage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;

struct WritableFolder : testing::Test, TestStage {
    const std::string writable = engine().files().writablePath();
};

TEST_F(WritableFolder, RemovingTakesOnlyWhatIsInsideAndFollowsNoLink) {
    const TempFolder elsewhere;
    std::ofstream(elsewhere / "photo.jpg") << "photo";
    fs::create_directory_symlink(elsewhere.path(), writable + "link");
    fs::create_directories(writable + "cache/deep");
    std::ofstream(writable + "cache/deep/old.png") << "old";
    const auto outside = listing(elsewhere.path());

    for (const auto* path : {"link/photo.jpg", "link/", "cache/../link/photo.jpg"})
        engine().files().remove(writable + path);
    engine().files().remove(elsewhere / "photo.jpg");
    EXPECT_TRUE(fs::is_symlink(writable + "link"));
    EXPECT_EQ(listing(elsewhere.path()), outside);

    engine().files().remove(writable + "link");
    engine().files().remove(writable + "cache");
    EXPECT_FALSE(fs::exists(fs::symlink_status(writable + "link")));
    EXPECT_FALSE(fs::exists(writable + "cache"));
    EXPECT_EQ(listing(elsewhere.path()), outside);
}

} // namespace
} // namespace support
