#include "engine/storage/FolderLock.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, WhateverStandsAtTheLocksNameASecondCopyIsKeptOut) {
    const std::vector<std::pair<const char*, void (*)(const fs::path& lock, const fs::path& elsewhere)>> kinds{
        {"nothing", [](const fs::path&, const fs::path&) {}},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
        {"a link to a file",
         [](const fs::path& lock, const fs::path& elsewhere) {
             std::ofstream(elsewhere / "mine") << "mine";
             fs::create_symlink(elsewhere / "mine", lock);
         }},
        {"a link to nothing",
         [](const fs::path& lock, const fs::path& elsewhere) { fs::create_symlink(elsewhere / "gone", lock); }},
        {"a file that may not be written",
         [](const fs::path& lock, const fs::path&) {
             std::ofstream(lock) << "";
             fs::permissions(lock, fs::perms::owner_read);
         }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        const support::TempFolder folder;
        const support::TempFolder elsewhere;
        make(folder / "zelvorin.lock", elsewhere.path());
        const auto before = support::listing(folder.path());
        const auto beforeElsewhere = support::listing(elsewhere.path());
        {
            const FolderLock first(folder.path());
            EXPECT_FALSE(first.heldElsewhere());
            EXPECT_TRUE(FolderLock(folder.path()).heldElsewhere());
            EXPECT_TRUE(FolderLock(folder.path() / "").heldElsewhere()) << "the same folder, named otherwise";
        }
        EXPECT_FALSE(FolderLock(folder.path()).heldElsewhere()) << "the lock goes with its holder";
        EXPECT_EQ(support::listing(folder.path()), before) << "nothing in the folder is touched";
        EXPECT_EQ(support::listing(elsewhere.path()), beforeElsewhere) << "nor where a link points";
    }
}

} // namespace
} // namespace engine
