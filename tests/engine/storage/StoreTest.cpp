/*
 * Checks what a Store leaves on disk, what it logs and what a second Store reads back. Apart from
 * the first test, which uses the stage's own store, a test puts a save in place, opens a Store on
 * it and changes values. It then waits for the disk, calls finish() or lets the Store go out of
 * scope before it looks at the file. FullDisk makes writes fail for the length of a scope, and
 * compactSave builds saves of an exact size. Where log lines are counted from a starting number,
 * that number is taken before the Store is opened.
 */
#include "tests/support/TestStage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace support {
namespace {

/// While it lives, no file grows past a few bytes, as on a full disk.
class FullDisk {
public:
    // The limit holds for the whole process, whichever thread writes, so a test waits for the disk
    // before it lets this object go.
    FullDisk() {
        // Growing a file past the limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with EFBIG instead, the "File too large" that later
        // tests look for.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. A plain user may not raise a hard limit again, so
        // lowering that one too would leave the destructor unable to restore it.
        const rlimit full{.rlim_cur = 8, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }
    // A copy would put the old limit back when it is destroyed, while the first object still
    // lives.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
};

struct Saving : testing::Test, TestStage {
    // The initializer calls engine(), which works because the base TestStage is constructed before
    // this member.
    const std::string file = engine().files().writablePath() + "other.json";
};

TEST_F(Saving, TheWritesOfOneFrameReachTheDiskTogetherAndAtOnce) {
    // Both writes are made in one callback, and the check between them shows that the first is not
    // on disk before the callback is over.
    layer->run(call([this] {
        store().setInt("coins", 5);
        EXPECT_EQ(saved().getInt("coins", 0), 0);
        store().setBool("toy", true);
    }));
    step(1.0 / 60);
    EXPECT_EQ(saved().getInt("coins", 0), 5);
    EXPECT_TRUE(saved().getBool("toy", false));

    store().setInt("coins", 6);
    // No step() follows, so the touch alone must bring the 6 to the disk.
    down({1, 1});
    EXPECT_EQ(saved().getInt("coins", 0), 6) << "what a touch changes does not wait for a frame";
}

TEST_F(Saving, AValueOfTheWrongTypeReadsAsItsDefault) {
    replaceFile(file, R"({"a": true, "b": "7", "c": 1.5, "d": 99999999999, "e": [1], "f": 1, "g": 1e400, "h": )" +
                          std::string(310, '9') + "}");
    const Store read(file);
    // The default of -1 is a value that the file does not hold, so it cannot be mistaken for one
    // that was read. 99999999999 is a whole number, but too large for an int.
    for (const char* key : {"a", "b", "c", "d", "e", "g", "h"})
        EXPECT_EQ(read.getInt(key, -1), -1) << key;
    // The number 1 does not pass for true. The next line shows that the same value is readable as
    // an int.
    EXPECT_FALSE(read.getBool("f", false));
    EXPECT_EQ(read.getInt("f", 0), 1);
}

TEST_F(Saving, EveryDamagedFileIsKept) {
    allowErrors();
    // The order matters, as the suffixes are numbered in the order in which the damaged files are
    // found. "[]" is valid JSON but no object, and it counts as damaged too.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {".damaged", R"({"coins": 12)"}, {".damaged2", "[]"}, {".damaged3", std::string(500000, '[')}};
    for (const auto& [suffix, content] : damaged) {
        replaceFile(file, content);
        Store fresh(file);
        // The change makes the Store write a new save under the name that the damaged file had, so
        // the content can survive only in the copy aside.
        fresh.setInt("coins", 1);
        fresh.flush();
    }
    // This runs after all three rounds, so it also shows that a later copy did not overwrite an
    // earlier one. Comparing inside EXPECT_TRUE keeps half a million brackets out of a failure
    // message.
    for (const auto& [suffix, content] : damaged)
        EXPECT_TRUE(contentOf(file + suffix) == content) << suffix;
    EXPECT_THAT(logged(), testing::Contains(testing::HasSubstr("is damaged")));
}

TEST_F(Saving, AFullDiskKeepsTheOldSaveAndTheNextChangeSavesEverything) {
    allowErrors();
    replaceFile(file, R"({"coins": 1})");
    Store full(file);
    {
        // The full disk lasts until the end of this block, while the Store lives on. The save
        // {"coins":2} with its newline takes 12 bytes, and 8 are allowed.
        const FullDisk disk;
        full.setInt("coins", 2);
        full.flush();
        // The attempt has to be over before the limit is lifted, or it might succeed after all.
        full.waitForDisk();
    }
    EXPECT_THAT(logged(), testing::Contains(testing::HasSubstr("cannot save")));
    EXPECT_EQ(Store(file).getInt("coins", 0), 1);
    // Only "toy" changes now, yet the 2 from the failed save must arrive with it.
    full.setBool("toy", true);
    full.flush();
    full.waitForDisk();
    EXPECT_EQ(Store(file).getInt("coins", 0), 2);
}

TEST_F(Saving, WhateverAFileHoldsIsWrittenBackSoThatTheNextStartReadsIt) {
    // A lone surrogate on either side, a NUL that must not make the balance of the key, and two that are fine.
    replaceFile(file, R"({"\uDFAA": 1, "\uD800": 2, "\uDFAB": 5, "jumlahKoin": 500, "jumlahKoin\u0000x": 7,
                          "\uD83D\uDE00": 3, "\\uD800": 4})");
    Store first(file);
    EXPECT_EQ(first.getInt("jumlahKoin", 0), 500);
    // A change is needed, so that the Store writes the file anew and the names pass through its
    // writer.
    first.setInt("jumlahChara", 3);
    first.flush();
    first.waitForDisk();

    const Store next(file);
    EXPECT_EQ(next.getInt("jumlahKoin", 0), 500);
    EXPECT_EQ(next.getInt("jumlahChara", 0), 3);
    // The length of 12 counts ten letters, the NUL and the x. Without it the string would end at
    // the NUL and ask for the balance.
    EXPECT_EQ(next.getInt(std::string("jumlahKoin\0x", 12), 0), 7);
    EXPECT_EQ(next.getInt("\U0001F600", 0), 3);
    EXPECT_EQ(next.getInt("\\uD800", 0), 4);
    // Each name as it was written, so that two that differ only in a lone surrogate stay two.
    for (const char* member : {R"("\uDFAA":1)", R"("\uD800":2)", R"("\uDFAB":5)", R"("\uD83D\uDE00":3)"})
        EXPECT_THAT(contentOf(file), testing::HasSubstr(member));
    // A lone surrogate in a name does not make a save count as damaged.
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
}

TEST_F(Saving, NothingThatAStopLeavesBehindStopsTheNextSave) {
    // A folder takes the plain name other.json.new, so a save that insisted on a draft of that
    // name could not be written.
    std::filesystem::create_directory(file + ".new");
    replaceFile(file, R"({"coins": 1})");
    Store blocked(file);
    blocked.setInt("coins", 2);
    blocked.flush();
    blocked.waitForDisk();
    EXPECT_EQ(Store(file).getInt("coins", 0), 2);

    // Of the files beside a save, only the drafts that its own writes left go: named and made as they are made.
    const TempFolder folder;
    // A draft is named after the save, followed by ".new-" and six letters or digits.
    const auto draft = folder / "progress.json.new-a1b2c3";
    replaceFile(draft, "{");
    // Each name misses the pattern in one way, such as another save's name, five characters
    // instead of six, or an underscore. The last two fit by name and differ in what they are: one
    // gets mode 0400, the other becomes a link.
    const std::vector<std::string> others{"notes.new-letter",        ".new-ABCDEF",
                                          "progress.json.new-abc12", "progress.json.new-a1b2c_",
                                          "other.json.new-a1b2c3",   "progress.json.new-read01",
                                          "progress.json.new-link01"};
    for (const auto& name : others)
        replaceFile(folder / name, "mine");
    std::filesystem::permissions(folder / "progress.json.new-read01", std::filesystem::perms::owner_read);
    // create_symlink fails where something already exists, so the plain file written by the loop
    // goes first.
    std::filesystem::remove(folder / "progress.json.new-link01");
    std::filesystem::create_symlink(draft, folder / "progress.json.new-link01");
    // Opening is enough to clear the draft, as no value is changed and nothing is flushed.
    const Store reopened(folder / "progress.json");
    EXPECT_FALSE(std::filesystem::exists(draft)) << "a draft that a kill cut short is cleared away";
    // The link points to the draft that was just cleared. symlink_status looks at the link itself,
    // whereas following it would report that nothing is there.
    for (const auto& name : others)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder / name))) << name;
}

/// A socket that stays where it is made until the test ends.
void makeSocket(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // One byte less than the array is copied, so the zero at its end stays and the path is
    // terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor does not remove the name that bind() made in the folder, so a socket
    // is still found there.
    close(socket);
}

TEST_F(Saving, ASaveThatCannotBeReadIsLeftAsItIsAndComesBackOnceItCanBe) {
    namespace fs = std::filesystem;
    allowErrors();
    const TempFolder unplugged;
    const auto elsewhere = unplugged / "progress.json";
    // Mode 000 is no obstacle to root, so that case is tried with the program, as a plain user.
    const std::vector<std::pair<std::string, std::function<void()>>> unreadable{
        {"a folder",
         [&] {
             fs::create_directory(file);
             replaceFile(file + "/mine", "{}");
         }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a socket", [&] { makeSocket(file); }},
        {"a link to itself", [&] { fs::create_symlink(file, file); }},
        {"a link to a disk that is not there", [&] { fs::create_symlink(elsewhere, file); }},
    };
    for (const auto& [what, make] : unreadable) {
        SCOPED_TRACE(what);
        // remove_all is needed for the folder with a file in it. It removes a link itself and not
        // what the link points to.
        fs::remove_all(file);
        make();
        // symlink_status gives the type of the entry itself. Following the link to itself would
        // end in an error.
        const auto kind = fs::symlink_status(file).type();
        const auto before = listing(fs::path(file).parent_path());
        const auto lines = said().size();
        {
            Store unread(file);
            EXPECT_EQ(said().size(), lines + 1) << "it says so at once";
            // Two changes, each flushed, give the Store two occasions to complain, and the count
            // of lines below must not move.
            for (const int coins : {1, 2}) {
                unread.setInt("coins", coins);
                unread.flush();
            }
            unread.waitForDisk();
            EXPECT_EQ(said().size(), lines + 1) << "it says why once, and not at every change";
            EXPECT_THAT(said().back(), testing::AllOf(testing::HasSubstr(file + " cannot be read ("),
                                                      testing::HasSubstr("nothing earned or bought")));
            // finish() adds the second line, on top of the one said at opening, and returns false
            // because the changes reached no file.
            EXPECT_FALSE(unread.finish()) << "what was changed is lost";
            EXPECT_EQ(said().size(), lines + 2);
            EXPECT_THAT(said().back(), testing::HasSubstr("nothing of this game was saved, as " + file));
        }
        EXPECT_EQ(fs::symlink_status(file).type(), kind);
        EXPECT_EQ(listing(fs::path(file).parent_path()), before) << "nothing is written beside it";
    }
    // The saves did not create the missing target through the link.
    EXPECT_EQ(contentOf(elsewhere), "");
    EXPECT_EQ(fs::read_symlink(file), elsewhere);
    // Once the target exists, the untouched link leads to it and a new Store reads the 5.
    replaceFile(elsewhere, R"({"coins": 5})");
    EXPECT_EQ(Store(file).getInt("coins", 0), 5);
}

TEST_F(Saving, ASaveThatFailedIsTriedAgainAtTheEndAndSaidOnceWhileItFails) {
    allowErrors();
    replaceFile(file, R"({"coins": 1})");
    const auto saysCannotSave = testing::Contains(testing::HasSubstr("cannot save " + file));
    {
        Store full(file);
        {
            const FullDisk disk;
            // The value flips each time, so every flush has something to write. Thirteen rounds
            // end with toggle 12, which is even, so the last value is true, the one looked for
            // after finish().
            for (int toggle = 0; toggle < 13; ++toggle) {
                full.setBool("music", toggle % 2 == 0);
                full.flush();
                full.waitForDisk();
            }
        }
        EXPECT_EQ(
            std::ranges::count_if(said(), [&](const auto& line) { return line.find("cannot save") != line.npos; }), 1);
        EXPECT_EQ(Store(file).getInt("coins", 0), 1);
        // The disk has room again, and the game ends with no change since.
        EXPECT_TRUE(full.finish());
        EXPECT_THAT(said().back(), testing::HasSubstr(file + " is saved again"));
    }
    EXPECT_TRUE(Store(file).getBool("music", false));

    // A disk that stays full: the end says so, and the old save stays.
    const auto lines = said().size();
    Store stuck(file);
    // Declared after the Store, so it is destroyed before it, and the limit still holds during
    // finish().
    const FullDisk disk;
    stuck.setInt("coins", 7);
    EXPECT_FALSE(stuck.finish());
    // Two lines are new since the count was taken, and the later one tells that the last changes
    // are lost.
    EXPECT_EQ(said().size(), lines + 2);
    EXPECT_THAT(said().back(), testing::HasSubstr("the last changes of this game are not saved, as " + file));
    // The file holds no other 7, so finding one would mean that the failed save got through.
    EXPECT_EQ(contentOf(file).find("7"), std::string::npos);
}

/// A save in the store's own form, of `size` bytes, whose keys the game does not know, beginning with `first`.
std::string compactSave(std::size_t size, const std::string& first) {
    std::string save = "{" + first;
    // One member takes 13 bytes, such as ,"k0000000":1. Adding one only while 14 more bytes stay
    // below `size` leaves at least one byte for padding before the closing brace, so the
    // subtraction below cannot wrap around. `first` has to be well shorter than `size`.
    for (int key = 0; save.size() + 14 < size; ++key)
        save += fmt::format(R"(,"k{:07}":1)", key);
    // The padding brings the text to exactly `size` bytes. A Store drops these spaces when it
    // writes the save anew.
    save += std::string(size - 1 - save.size(), ' ') + "}";
    return save;
}

TEST_F(Saving, NothingTheStoreWritesIsRefusedByItsNextStart) {
    constexpr std::size_t kLimit = std::size_t{1} << 20;
    // Just under the limit, with the balance that one tap changes.
    replaceFile(file, compactSave(kLimit - 1, R"("coins":1234)"));
    {
        Store nearlyFull(file);
        // 1239 has as many digits as 1234, so the new balance does not make the save longer.
        nearlyFull.setInt("coins", 1239);
        nearlyFull.flush();
    }
    const Store reread(file);
    EXPECT_EQ(reread.getInt("coins", 0), 1239);
    // A key that the game does not know is still there, so nothing was trimmed.
    EXPECT_EQ(reread.getInt("k0000000", 0), 1);
    EXPECT_LE(std::filesystem::file_size(file), kLimit);

    // At the limit, where a new key of the game's has no room: what it never asked for goes, after a copy aside.
    allowErrors();
    // The padding is at most 13 bytes, and the new member ,"jumlahChara":4 needs 16, so dropping
    // the spaces does not make enough room.
    const std::string full = compactSave(kLimit, R"("coins":1234)");
    replaceFile(file, full);
    {
        Store atTheLimit(file);
        // This read matters beyond its check: it makes "coins" a key that the game has asked for,
        // which the trim must keep.
        EXPECT_EQ(atTheLimit.getInt("coins", 0), 1234);
        atTheLimit.setInt("jumlahChara", 4);
        atTheLimit.flush();
    }
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    const Store trimmed(file);
    EXPECT_EQ(trimmed.getInt("coins", 0), 1234);
    EXPECT_EQ(trimmed.getInt("jumlahChara", 0), 4);
    // The copy aside holds the save as it was before the trim, padding included.
    EXPECT_TRUE(contentOf(file + ".large") == full);
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
    EXPECT_THAT(logged(), testing::Contains(testing::HasSubstr("kept as " + file + ".large")));
}

TEST_F(Saving, ALinkedSaveStaysALinkAndItsFileKeepsItsMode) {
    namespace fs = std::filesystem;
    const TempFolder synced;
    const auto target = synced / "zelvorin.json";
    replaceFile(target, R"({"coins": 1})");
    fs::permissions(target, fs::perms(0644));
    fs::create_symlink(target, file);
    {
        Store linked(file);
        linked.setInt("coins", 2);
        linked.flush();
    }
    // Renaming a draft onto the link's own path would put a plain file in its place. The link is
    // looked at without following it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(fs::read_symlink(file), target);
    // Read by the target's own path, so the new value must be in the linked file itself.
    EXPECT_EQ(Store(target).getInt("coins", 0), 2);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
    EXPECT_EQ(std::distance(fs::directory_iterator(synced.path()), fs::directory_iterator()), 1) << "no draft stays";
}

TEST_F(Saving, ASaveReachedThroughLinksIsWrittenAtTheirEndAndItsDraftsThereAreCleared) {
    namespace fs = std::filesystem;
    const TempFolder family;
    const auto synced = family / "synced" / "zelvorin.json";
    const auto hop = family / "hop.json";
    fs::create_directories(synced.parent_path());
    const struct {
        const char* what;
        std::function<void()> link;
    } kinds[]{
        {"a chain of two links",
         [&] {
             fs::create_symlink(synced, hop);
             fs::create_symlink(hop, file);
         }},
        // Relative to the folder that the link stands in, whatever folder the game was started from.
        {"a relative link", [&] { fs::create_symlink(fs::relative(synced, fs::path(file).parent_path()), file); }},
    };
    const auto startedFrom = fs::current_path();
    for (const auto& [what, link] : kinds) {
        SCOPED_TRACE(what);
        // This removes the link and leaves its target. In the first round there may be nothing to
        // remove, which is no error for fs::remove.
        fs::remove(file);
        fs::remove(hop);
        replaceFile(synced, R"({"coins":1})");
        link();
        const auto links = listing(fs::path(file).parent_path());
        // What a kill in the middle of a save leaves beside the file it writes.
        const auto draft = synced.string() + ".new-a1b2c3";
        replaceFile(draft, R"({"coins":)");
        // The working folder moves after the links are made, so a relative link resolved against
        // it would lead to the wrong place.
        fs::current_path(family.path());
        {
            Store linked(file);
            EXPECT_FALSE(fs::exists(draft)) << "the draft is cleared at the start";
            EXPECT_EQ(linked.getInt("coins", 0), 1);
            linked.setInt("coins", 2);
            EXPECT_TRUE(linked.finish());
        }
        // The old folder comes back before the next round, which makes its links anew.
        fs::current_path(startedFrom);
        EXPECT_EQ(listing(fs::path(file).parent_path()), links) << "every link stays a link";
        // Only the chain uses `hop`, so there it must still be a link, and in the other case it
        // must not exist. Wrapping the literal in std::string compares the text and not two
        // pointers.
        EXPECT_EQ(fs::is_symlink(fs::symlink_status(hop)), what == std::string("a chain of two links"));
        EXPECT_EQ(contentOf(synced), "{\"coins\":2}\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(synced.parent_path()), fs::directory_iterator()), 1);
    }
}

TEST_F(Saving, ASaveLargerThanAnyIsSetAsideUnreadAndSaidToBeTooLarge) {
    allowErrors();
    constexpr std::uintmax_t kOneByteOver = (std::uintmax_t{1} << 20) + 1;
    constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;
    for (const auto size : {kOneByteOver, kTerabyte}) {
        SCOPED_TRACE(size);
        replaceFile(file, compactSave(1000, R"("coins":1)"));
        // Growing a file this way fills it with zero bytes, which file systems with sparse files
        // do not store, so a terabyte costs next to no space.
        std::filesystem::resize_file(file, size);
        const Store huge(file);
        // The file begins with "coins":1, so the 0 shows that its start was not taken as a save.
        EXPECT_EQ(huge.getInt("coins", 0), 0);
        EXPECT_EQ(std::filesystem::file_size(file + ".large"), size);
        EXPECT_THAT(said().back(), testing::HasSubstr(file +
                                                      " is larger than the 1048576 bytes that a save may have; "
                                                      "it is kept as " +
                                                      file + ".large"));
        // The next round expects the name .large again, so it has to be free.
        std::filesystem::remove(file + ".large");
    }
}

TEST_F(Saving, WhatTheGameDoesNotReadIsWrittenBackAsItStoodAndWhatItCannotTakeIsKeptBeforeItIsReplaced) {
    allowErrors();
    // Another version's keys, or a parent's, with numbers of every size and form, and spaces that go.
    const std::string spaced =
        R"("later": {"a": [1, 2.5e400, -0.0, "x"], "b": null}, "name": "Ana", "big": 99999999999)";
    // `balance` is the value as it stands in the file, `shown` is what getInt gives for it, and
    // `keptWhenReplaced` says whether the file must be copied aside before that value is
    // overwritten.
    struct Case {
        std::string balance;
        int shown;
        bool keptWhenReplaced;
    };
    // A number counts as an int when its value is whole and in range, however it is written:
    // -12.00e1 is -120. 1000.5 is not whole, 2147483648 is one too large, and "1000" in quotes is
    // a string.
    const std::vector<Case> cases{{"1000", 1000, false},     {"1000.0", 1000, false}, {"1e3", 1000, false},
                                  {"-12.00e1", -120, false}, {R"("1000")", 0, true},  {"2147483648", 0, true},
                                  {"1000.5", 0, true},       {"true", 0, true},       {"[1000]", 0, true},
                                  {"1e400", 0, true}};
    for (const auto& [balance, shown, keptWhenReplaced] : cases) {
        SCOPED_TRACE(balance);
        const auto lines = said().size();
        replaceFile(file, "{\"jumlahKoin\": " + balance + ", " + spaced + "}");
        {
            Store first(file);
            EXPECT_EQ(first.getInt("jumlahKoin", 0), shown);
            // Another key changes, so the file is rewritten while the balance is only carried
            // along.
            first.setInt("jumlahChara", 3);
            EXPECT_TRUE(first.finish());
        }
        const std::string written = contentOf(file);
        // Members come out sorted by name and without the spaces between tokens, but each value
        // keeps its form, so 1e3 stays 1e3 and does not become 1000.
        EXPECT_EQ(written, R"({"big":99999999999,"jumlahChara":3,"jumlahKoin":)" + balance +
                               R"(,"later":{"a":[1,2.5e400,-0.0,"x"],"b":null},"name":"Ana"})" + "\n");
        EXPECT_EQ(said().size(), lines) << "nothing is lost, so nothing is said";
        {
            Store second(file);
            // Now the balance itself is replaced. 1e3 becomes 1005, while "1000" in quotes reads
            // as 0 and becomes 5, which would lose the old value without the copy.
            second.setInt("jumlahKoin", second.getInt("jumlahKoin", 0) + 5);
            EXPECT_TRUE(second.finish());
        }
        EXPECT_EQ(contentOf(file), fmt::format(R"({{"big":99999999999,"jumlahChara":3,"jumlahKoin":{},)"
                                               R"("later":{{"a":[1,2.5e400,-0.0,"x"],"b":null}},"name":"Ana"}})"
                                               "\n",
                                               shown + 5));
        if (keptWhenReplaced) {
            // The copy equals what the first Store wrote, as that is the file which the second one
            // replaced.
            EXPECT_EQ(contentOf(file + ".old"), written) << "the file as it was";
            EXPECT_EQ(said().size(), lines + 1);
            EXPECT_THAT(said().back(),
                        testing::HasSubstr(file +
                                           " held what the game cannot read for \"jumlahKoin\"; the file as it "
                                           "was is kept as " +
                                           file + ".old"));
        } else {
            EXPECT_FALSE(std::filesystem::exists(file + ".old"));
            EXPECT_EQ(said().size(), lines);
        }
        // In the rounds without a copy there is nothing to remove, and fs::remove then just
        // returns false.
        std::filesystem::remove(file + ".old");
    }
}

TEST_F(Saving, AWriteThatDoesNotReadBackAsTheStoreHoldsReplacesNothing) {
    allowErrors();
    const std::string save = R"({"jumlahKoin":5000,"later":[1,2],"name":"Ana"})"
                             "\n";
    // Each entry changes the bytes on their way to the disk. The positions count from the match:
    // the fourth character of "jumlah" becomes #, 5005 becomes 5006 and [1,2] becomes [1,3].
    // Erasing from position 1 as many bytes as the comma's position takes away the first member
    // together with its comma.
    const std::vector<std::pair<std::string, std::function<void(std::string&)>>> spoilers{
        {"a letter of a name turned", [](std::string& bytes) { bytes[bytes.find("jumlah") + 3] = '#'; }},
        {"a digit turned", [](std::string& bytes) { bytes[bytes.find("5005") + 3] = '6'; }},
        {"a value kept as written turned", [](std::string& bytes) { bytes[bytes.find("[1,2]") + 3] = '3'; }},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 3); }},
        {"a member more", [](std::string& bytes) { bytes.insert(1, R"("x":1,)"); }},
        {"a member less", [](std::string& bytes) { bytes.erase(1, bytes.find(',')); }},
        {"nothing", [](std::string& bytes) { bytes.clear(); }},
    };
    const auto folder = std::filesystem::path(file).parent_path();
    for (const auto& [what, spoil] : spoilers) {
        SCOPED_TRACE(what);
        replaceFile(file, save);
        const auto before = listing(folder);
        const auto lines = said().size();
        bool spoiling = true;
        {
            // This Store is given its own write function. It passes the changed bytes to
            // replaceFile together with the Store's check, so the check meets what was really
            // written.
            Store store(file, [&](const std::string& path, std::string_view bytes, const ReadBack& check) {
                std::string written(bytes);
                if (spoiling)
                    spoil(written);
                return replaceFile(path, written, check);
            });
            store.setInt("jumlahKoin", 5005);
            store.flush();
            store.waitForDisk();
            EXPECT_EQ(listing(folder), before) << "the save stays as it was, and no draft stays";
            ASSERT_EQ(said().size(), lines + 1);
            EXPECT_EQ(said().back(), "cannot save " + file +
                                         " (what was written reads back otherwise); the game tries again at the next "
                                         "change and when it ends");
            // The lambda holds this flag by reference, so from here on the same Store writes its
            // bytes unchanged.
            spoiling = false;
            EXPECT_TRUE(store.finish()) << "it is tried again at the end";
        }
        EXPECT_EQ(contentOf(file), R"({"jumlahKoin":5005,"later":[1,2],"name":"Ana"})"
                                   "\n");
    }
}

TEST_F(Saving, ACopyAsideIsWholeOrIsNotThere) {
    allowErrors();
    // A balance that the game cannot take, which is copied aside before the first save replaces it.
    const std::string save = R"({"jumlahKoin":"1000","later":")" + std::string(500, 'x') + "\"}";
    replaceFile(file, save);
    const auto folder = std::filesystem::path(file).parent_path();
    const auto before = listing(folder);
    {
        Store store(file);
        {
            const FullDisk disk;
            // Each round needs the copy before it may replace the save, so the copy fails three
            // times. No failure may leave a part of it behind.
            for (int tap = 1; tap <= 3; ++tap) {
                store.setInt("jumlahKoin", tap);
                store.flush();
                store.waitForDisk();
            }
        }
        EXPECT_EQ(listing(folder), before) << "no copy, whole or not, and no draft";
        EXPECT_THAT(said(), testing::Contains("cannot save " + file +
                                              " (File too large); the game tries again at the next change and when "
                                              "it ends"));
        // With room again, finish() makes the copy first and then the save, with no change in
        // between.
        EXPECT_TRUE(store.finish());
    }
    EXPECT_TRUE(contentOf(file + ".old") == save);
    // The failed attempts did not use up the name .old, so the copy that worked did not need a
    // second one.
    EXPECT_FALSE(std::filesystem::exists(file + ".old2"));
    // The last of the three taps counts.
    EXPECT_EQ(Store(file).getInt("jumlahKoin", 0), 3);
}

TEST_F(Saving, ADamagedOrTooLargeSaveThatIsALinkStaysALinkAndItsContentIsCopiedAsideBesideIt) {
    namespace fs = std::filesystem;
    allowErrors();
    const TempFolder synced;
    const auto target = synced / "zelvorin.json";
    const struct {
        const char* suffix;
        std::string_view what;
        std::function<void()> make;
    } kinds[]{
        {".damaged", " is damaged; ", [&] { replaceFile(target, R"({"coins": 12)"); }},
        {".large", " is larger than the 1048576 bytes that a save may have; ",
         [&] {
             replaceFile(target, R"({"coins": 12})");
             // One byte over the limit is enough to be too large. The target is resized, not the
             // link.
             fs::resize_file(target, (std::uintmax_t{1} << 20) + 1);
         }},
    };
    for (const auto& [suffix, what, make] : kinds) {
        SCOPED_TRACE(suffix);
        fs::remove(file);
        make();
        fs::create_symlink(target, file);
        const std::string content = contentOf(target);
        {
            // On a full disk the copy cannot be made, and then nothing is written anywhere.
            const FullDisk disk;
            Store stuck(file);
            // Cutting two characters from `what` drops its "; ", as this message goes on with a
            // comma instead.
            EXPECT_THAT(said().back(), testing::HasSubstr(file + std::string(what.substr(0, what.size() - 2)) +
                                                          ", and it cannot be set aside (File too large)"));
            stuck.setInt("coins", 1);
            // The Store may not replace what it could not copy, so the change is lost and finish()
            // returns false.
            EXPECT_FALSE(stuck.finish());
        }
        EXPECT_TRUE(contentOf(target) == content);
        EXPECT_FALSE(fs::exists(fs::symlink_status(file + suffix)));
        // What a kill left while a copy aside was made.
        const auto draft = file + ".new-a1b2c3";
        replaceFile(draft, "{");
        {
            Store linked(file);
            EXPECT_EQ(said().back(), file + std::string(what) + "it is kept as " + file + suffix);
            EXPECT_FALSE(fs::exists(draft));
            EXPECT_EQ(fs::read_symlink(file), target);
            // Moving the link aside would leave a link under this name. A regular file shows that
            // the content was copied.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file + suffix)));
            EXPECT_TRUE(contentOf(file + suffix) == content);
            linked.setInt("coins", 2);
            EXPECT_TRUE(linked.finish());
        }
        EXPECT_EQ(contentOf(target), "{\"coins\":2}\n") << "the next save is written through the link";
        EXPECT_EQ(listing(synced.path()).size(), 2) << "and nothing else is written there";
        fs::remove(file + suffix);
    }
}

TEST_F(Saving, ATrimThatEndsWithinAFewBytesOfTheLimitFitsAndLeavesOutNoMoreThanItMust) {
    allowErrors();
    constexpr std::size_t kLimit = std::size_t{1} << 20;
    // ,"jumlahChara":4 is the 16 bytes that the game adds. The longest name that the game does not know goes first,
    // with its comma 15, 16 or 17 bytes: just too few, just enough, one more than enough.
    const struct {
        std::size_t longest;
        std::vector<std::string> gone;
    } cases[]{{15, {"a123456789", "k0000001"}}, {16, {"a1234567890"}}, {17, {"a12345678901"}}};
    for (const auto& [longest, gone] : cases) {
        SCOPED_TRACE(longest);
        // gone.front() is the long name that the save is built with. A second entry names a key
        // that must go as well.
        const std::string name = gone.front();
        // Besides the name, a member takes five bytes: a comma, two quotes, a colon and the digit.
        ASSERT_EQ(name.size() + 5, longest);
        std::string save = R"({"coins":1234,")" + name + R"(":1)";
        // Stopping within 100 bytes of the limit leaves room for the last member, which fills the
        // rest.
        for (int key = 1; save.size() < kLimit - 100; ++key)
            save += fmt::format(R"(,"k{:07}":1)", key);
        // A long value under a short name makes the file exactly as long as the limit.
        const std::string filler = R"(,"k9999999":"")";
        // The 2 stands for the brace and the newline after the closing quote, which is already
        // counted in `filler`. Its key has eight characters like its neighbours, so its long value
        // does not make it the longest name.
        save +=
            filler.substr(0, filler.size() - 1) + std::string(kLimit - save.size() - filler.size() - 2, 'x') + "\"}\n";
        ASSERT_EQ(save.size(), kLimit);
        replaceFile(file, save);
        {
            Store atTheLimit(file);
            atTheLimit.setInt("jumlahChara", 4);
            EXPECT_TRUE(atTheLimit.finish());
        }
        EXPECT_LE(std::filesystem::file_size(file), kLimit);
        const Store trimmed(file);
        EXPECT_EQ(trimmed.getInt("coins", 0), 1234) << "the next start reads it";
        EXPECT_EQ(trimmed.getInt("jumlahChara", 0), 4);
        // The save always grows by 16 bytes. Leaving out 15 is one too few, so k0000001 goes too,
        // while 16 or 17 are enough and k0000001 stays. k0000002 stays in each case.
        for (const std::string key : {"a123456789", "a1234567890", "a12345678901", "k0000001", "k0000002"})
            if (save.find('"' + key + '"') != std::string::npos) {
                // Names that belong to another case were not in this save and are passed over. For
                // the others, 0 is the default for a key that went and 1 the value of one that
                // stayed.
                EXPECT_EQ(trimmed.getInt(key, 0), std::ranges::count(gone, key) ? 0 : 1) << key;
            }
        std::filesystem::remove(file + ".large");
    }
}

} // namespace
} // namespace support
