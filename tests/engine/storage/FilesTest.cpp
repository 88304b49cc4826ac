#include "engine/storage/Files.h"

#include "engine/storage/CacheFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStage.h"

#include <fcntl.h>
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

TEST(Listing, ReadsThroughADescriptorOfItsOwnThatGoesWithItAndIsNoneForWhatIsNoFolder) {
    const TempFolder folder;
    engine::replaceFile(folder / "file", "mine");
    const auto openDescriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    const engine::Descriptor file(open((folder / "file").c_str(), O_RDONLY | O_CLOEXEC));
    const engine::Descriptor listable(open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const auto before = openDescriptors();
    for (int attempt = 0; attempt < 10; ++attempt)
        EXPECT_FALSE(engine::listingOf(file.get()));
    EXPECT_EQ(openDescriptors(), before);
    {
        const auto listing = engine::listingOf(listable.get());
        ASSERT_TRUE(listing);
        EXPECT_EQ(openDescriptors(), before + 1);
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST(CacheFolder, ItsFilesAreNamesOfTheFolderItselfAndNoLinkIsFollowed) {
    const TempFolder family, data;
    const auto mineAlone = fs::perms::owner_read | fs::perms::owner_write;
    std::ofstream(family / "letter.txt") << "Dear Grandma";
    std::ofstream(family / "photo.jpg") << "the beach";
    std::ofstream(family / "letter.txt.new-Zz99Yy") << "half a letter";
    fs::permissions(family / "letter.txt.new-Zz99Yy", mineAlone);
    const engine::CacheFolder cache(data / "internal", [](std::string_view name) {
        return name == "letter" || name == "photo.png" || name == "feed" || name == "taken";
    });
    ASSERT_TRUE(cache.empty(true));
    ASSERT_TRUE(cache.isGames());
    fs::create_symlink(family / "letter.txt", data / "internal/letter");
    fs::create_symlink("../../" / fs::relative(family / "photo.jpg", data.path().parent_path()),
                       data / "internal/photo.png");
    fs::create_symlink(family / "letter.txt.new-Zz99Yy", data / "internal/letter.new-Ab12Cd");
    fs::create_directory(data / "internal/taken");
    ASSERT_EQ(contentOf(data / "internal/photo.png"), "the beach");
    const auto before = listing(family.path());
    const auto links = listing(data / "internal");

    for (const char* name : {"letter", "photo.png", "taken"}) {
        EXPECT_FALSE(cache.write(name, "the feed")) << name;
        EXPECT_TRUE(cache.removeDrafts(name));
        cache.remove(name);
        EXPECT_FALSE(cache.holds(name)) << name;
    }
    EXPECT_EQ(listing(family.path()), before);
    EXPECT_EQ(listing(data / "internal"), links) << "The links stay links, and the folder a folder";

    EXPECT_TRUE(cache.write("feed", "the feed"));
    EXPECT_TRUE(cache.write("feed", "the new feed"));
    EXPECT_EQ(contentOf(data / "internal/feed"), "the new feed");
    EXPECT_EQ(fs::status(data / "internal/feed").permissions(), mineAlone);
    EXPECT_TRUE(cache.holds("feed"));
    // Only what is named and made as the game's draft goes.
    for (const char* draft : {"feed.new-Qq11Ww", "feed.new-Rr22Xx", "feed.new-Ss3", "feed.old-Tt44Yy"})
        std::ofstream(data / "internal" / draft) << "cut short";
    for (const char* draft : {"feed.new-Qq11Ww", "feed.new-Ss3", "feed.old-Tt44Yy"})
        fs::permissions(data / "internal" / draft, mineAlone);
    fs::permissions(data / "internal/feed.new-Rr22Xx", mineAlone | fs::perms::group_read);
    EXPECT_TRUE(cache.removeDrafts("feed"));
    EXPECT_FALSE(fs::exists(data / "internal/feed.new-Qq11Ww"));
    for (const char* kept : {"feed.new-Rr22Xx", "feed.new-Ss3", "feed.old-Tt44Yy"})
        EXPECT_TRUE(fs::exists(data / "internal" / kept)) << kept;
    cache.remove("feed");
    EXPECT_FALSE(fs::exists(data / "internal/feed"));
    EXPECT_EQ(listing(family.path()), before);
}

TEST(CacheFolder, WhatIsNotTheGamesGetsNothing) {
    const TempFolder family, data;
    const auto own = [](std::string_view) { return true; };
    std::ofstream(family / "feed") << "mine";
    fs::create_directory_symlink(family.path(), data / "linked");
    const engine::CacheFolder linked(data / "linked", own), missing(data / "missing", own);

    for (const auto* cache : {&linked, &missing}) {
        EXPECT_FALSE(cache->isGames());
        EXPECT_FALSE(cache->write("feed", "the feed"));
        EXPECT_FALSE(cache->removeDrafts("feed"));
        cache->remove("feed");
        EXPECT_FALSE(cache->holds("feed"));
    }
    EXPECT_FALSE(linked.empty(true));
    EXPECT_EQ(contentOf(family / "feed"), "mine");
    EXPECT_FALSE(fs::exists(data / "missing"));
}

} // namespace
} // namespace support
