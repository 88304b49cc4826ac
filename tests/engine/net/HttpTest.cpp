/*
 * Runs the HTTP client and the downloader against servers on the same machine, which can answer,
 * redirect, break off or hang as a test asks. Requests run in the background and their handlers
 * wait in the mailbox, so a test first waits until the client is idle and then delivers. The later
 * tests look at the cache folder on disk: what a download leaves there, and that a folder which is
 * not the game's is left as it was.
 */
#include "engine/base/Log.h"
#include "engine/net/Downloader.h"
#include "engine/storage/Files.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::contentOf;
using support::LoopbackServer;
using testing::ElementsAre;
using Fault = LoopbackServer::Fault;

class HttpThreads : public testing::Test {
protected:
    // Without this the client refuses the server's certificate, as a later test shows with a
    // client of its own.
    HttpThreads() { http->trust(LoopbackServer::certificate()); }

    // The wait comes first, so that the handlers of finished requests are in the mailbox when it
    // is delivered.
    void settle() {
        ASSERT_TRUE(http->waitUntilIdle());
        mailbox.deliver();
    }

    HttpResponse get(const std::string& url, const HttpOptions& options = {}) {
        std::optional<HttpResponse> result;
        // The handler writes to a local variable, which is still there when the mailbox runs it
        // below.
        const auto request = http->get(
            url, [&](HttpResponse response) { result = std::move(response); }, options);
        EXPECT_TRUE(http->waitUntilIdle());
        EXPECT_FALSE(result) << "Handlers wait for the game thread";
        mailbox.deliver();
        // Throws if the handler did not run, so a lost answer fails the test.
        return result.value();
    }

    /// A handler that notes its name in `events`.
    std::function<void()> note(const char* name) {
        return [=, this] { events.emplace_back(name); };
    }

    // Members are destroyed in reverse order, so the client goes before the mailbox and the server
    // that it uses. It sits in an optional so that a test can destroy it early.
    LoopbackServer server;
    Mailbox mailbox;
    std::optional<HttpClient> http{std::in_place, mailbox};
    support::TempFolder folder;
    std::vector<std::string> events;
    /// Every name that the tests download to is the cache's own.
    CacheFolder cache{folder / "cache", [](std::string_view) { return true; }};
};

TEST_F(HttpThreads, FollowsARedirectOrHandsItBack) {
    LoopbackServer plain(LoopbackServer::Scheme::Http);
    // The way leads from plain HTTP to the secure server, and from there by a relative address:
    // "page?a=1" beside "/moved" becomes "/page?a=1".
    plain.serve("/old", {.status = 301, .location = server.url("/moved")});
    server.serve("/moved", {.status = 302, .location = "page?a=1"});
    // The length is given because the body holds a zero byte, at which a plain C string would end.
    server.serve("/page", {.body = std::string("a\0b", 3), .contentType = "text/html"});

    const HttpResponse page = get(plain.url("/old"));
    EXPECT_TRUE(page.ok());
    EXPECT_EQ(page.body, std::string("a\0b", 3));
    EXPECT_EQ(page.contentType, "text/html");

    const HttpResponse moved = get(server.url("/moved"), {.followRedirects = false});
    EXPECT_FALSE(moved.ok());
    EXPECT_EQ(moved.redirect, server.url("/page?a=1"));
}

TEST_F(HttpThreads, EveryBadAnswerIsAFailureAndNoQueryIsLogged) {
    std::string logged;
    // The sink refers to a local string, so it is replaced before the test returns.
    log::setSink([&](log::Level, std::string_view line) { logged += line; });
    std::ofstream(folder / "private") << "private";
    const std::string file = "file://" + (folder / "private").string();
    server.serve("/error", {.body = "sorry", .status = 500});
    server.serve("/cut", {.body = "half", .fault = Fault::CutShort});
    server.serve("/huge", {.body = std::string(1001, 'x')});
    // Each piece is under the limit, so only their sum can stop it.
    server.serve("/huge-in-pieces", {.body = std::string(20'000, 'x'), .pieces = 40});
    server.serve("/loop", {.status = 302, .location = "/loop"});
    server.serve("/file", {.status = 302, .location = file});
    server.serve("/hang", {.fault = Fault::Hang});
    // Exactly as long as the limit of 1000 and still accepted, while "/huge" is one byte over.
    server.serve("/good", {.body = std::string(1000, 'x')});
    // A server that has been stopped leaves an address where nobody answers.
    LoopbackServer down;
    down.stop();
    // The other name leads to the same machine, but the certificate does not hold for it.
    std::string notInCertificate = server.url("/good");
    notInCertificate.replace(notInCertificate.find("127.0.0.1"), 9, "localhost");

    EXPECT_TRUE(get(server.url("/good"), {.sizeLimit = 1000}).ok());
    for (const std::string& url :
         {server.url("/error"), server.url("/cut"), server.url("/huge"), server.url("/huge-in-pieces"),
          server.url("/loop"), server.url("/file"), down.url("/"), notInCertificate, file, std::string("/no/server")}) {
        // The query carries a word that must not turn up in the log. The body has to be empty even
        // where part of it had arrived.
        const HttpResponse response = get(url + "?key=secret", {.sizeLimit = 1000});
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
    // A redirect to a file is an error even when it would be handed back and not followed.
    EXPECT_NE(get(server.url("/file"), {.followRedirects = false}).error, "");
    EXPECT_NE(get(server.url("/hang"), {.timeLimit = 200ms}).error, "");
    EXPECT_NE(http->fetch(server.url("/hang"), 200ms).error, "");
    // This client was not told to trust the test server.
    EXPECT_THAT(HttpClient(mailbox).fetch(server.url("/good"), 10s).error, testing::HasSubstr("certificate"));

    log::setSink({});
    EXPECT_THAT(logged, testing::HasSubstr("/error"));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(HttpThreads, WhatIsNoWebAddressFailsWithoutAWord) {
    std::string logged;
    log::setSink([&](log::Level, std::string_view line) { logged += line; });
    http->send("/no/server");
    EXPECT_NE(get("/no/server").error, "");
    EXPECT_NE(http->fetch("/no/server", 1s).error, "");
    settle();
    log::setSink({});
    EXPECT_EQ(logged, "") << "a build without servers asks nobody, and nothing has gone wrong";
}

// Requests that are sent go out one after another, while those made with `get` run beside them.
// The address that is none must not block the queue.
TEST_F(HttpThreads, SentRequestsKeepTheirOrderAndHoldUpNoOthers) {
    server.serve("/first", {.fault = Fault::Hang});
    http->send(server.url("/first"));
    http->send("no address");
    http->send(server.url("/second?a=b"));
    ASSERT_TRUE(server.waitForRequest("/first"));
    const auto beside = http->get(server.url("/beside"), [](auto) {});
    ASSERT_TRUE(server.waitForRequest("/beside"));
    // "/first" still hangs, and "/second" waits behind it.
    EXPECT_FALSE(http->waitUntilIdle(100ms));

    // A new answer for "/first" ends the hang and lets the queue move on.
    server.serve("/first", {});
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre("/first", "/beside", "/second?a=b"));
}

TEST_F(HttpThreads, QuittingDoesNotWaitForASlowServer) {
    server.serve("/hang", {.fault = Fault::Hang});
    http->send(server.url("/hang"));
    ASSERT_TRUE(server.waitForRequest("/hang"));
    const auto start = std::chrono::steady_clock::now();
    // Destroying the client has to break off the running request, since the server does not answer
    // it.
    http.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(HttpThreads, ADownloadAppearsWholeOrNotAtAll) {
    server.serve("/good", {.body = "whole"});
    server.serve("/cut", {.body = "half", .fault = Fault::CutShort});
    // Emptying the cache with `true` also makes the folder and its tag, which the downloads below
    // need.
    ASSERT_TRUE(cache.empty(true));
    // A leftover draft, which has to be gone by the end.
    replaceFile(folder / "cache/file.new-Ab12Cd", "left by a kill");
    // A folder has the name of the second download, so the finished file cannot take its place.
    std::filesystem::create_directory(folder / "cache/taken");
    Downloader downloader(*http);
    downloader.download(server.url("/good"), cache, "file", note("saved"), note("failed"));
    settle();
    downloader.download(server.url("/cut"), cache, "file", note("cut saved"), note("cut failed"));
    downloader.download(server.url("/good"), cache, "taken", note("blocked saved"), note("blocked failed"));
    settle();

    EXPECT_THAT(events, testing::UnorderedElementsAre("saved", "cut failed", "blocked failed"));
    EXPECT_EQ(contentOf(folder / "cache/file"), "whole");
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 4)
        << "The folder, its tag, the file and the folder in the way: no drafts stay";
}

TEST_F(HttpThreads, ADownloadNeverGoesThroughALinkAndLeavesItALink) {
    server.serve("/feed", {.body = "the feed"});
    server.serve("/icon", {.body = "an icon"});
    const support::TempFolder family;
    std::ofstream(family / "letter.txt") << "Dear Grandma";
    std::ofstream(family / "photo.jpg") << "the beach";
    // A draft of the letter, which only the link's way leads to.
    std::ofstream(family / "letter.txt.new-Zz99Yy") << "half a letter";
    std::filesystem::permissions(family / "letter.txt.new-Zz99Yy",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(cache.empty(true));
    // Two links stand where the downloads should go and one where a leftover draft would lie.
    // Writing or cleaning up through them would change the files of the family folder.
    std::filesystem::create_symlink(family / "letter.txt", folder / "cache/file");
    std::filesystem::create_symlink(family / "photo.jpg", folder / "cache/first");
    std::filesystem::create_symlink(family / "letter.txt.new-Zz99Yy", folder / "cache/file.new-Ab12Cd");
    const auto before = support::listing(family.path());
    const auto cached = support::listing(folder / "cache");

    Downloader downloader(*http);
    downloader.download(server.url("/feed"), cache, "file", note("feed saved"), note("feed failed"));
    downloader.download(server.url("/icon"), cache, "first", note("icon saved"), note("icon failed"));
    settle();

    EXPECT_THAT(events, testing::UnorderedElementsAre("feed failed", "icon failed"));
    EXPECT_EQ(support::listing(family.path()), before);
    EXPECT_EQ(support::listing(folder / "cache"), cached) << "The links stay links, and nothing is beside them";
}

TEST_F(HttpThreads, DestroyingADownloaderDropsItsDownloadsEvenFromItsOwnHandler) {
    server.serve("/good", {.body = "whole"});
    server.serve("/hang", {.fault = Fault::Hang});
    ASSERT_TRUE(cache.empty(true));
    auto downloader = std::make_unique<Downloader>(*http);
    // The first handler destroys the downloader that is calling it. At that moment "arrived" is
    // complete but not delivered, and "running" still hangs.
    downloader->download(server.url("/good"), cache, "first", [&] { downloader.reset(); }, {});
    ASSERT_TRUE(http->waitUntilIdle());
    downloader->download(server.url("/good"), cache, "arrived", note("saved"), note("failed"));
    ASSERT_TRUE(http->waitUntilIdle());
    downloader->download(server.url("/hang"), cache, "running", note("saved"), note("failed"));
    mailbox.deliver();

    // The client gets idle only if the hanging request was dropped along with its downloader.
    EXPECT_TRUE(http->waitUntilIdle(10s));
    mailbox.deliver();
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_FALSE(exists(folder / "cache/arrived"));
}

/// What stands at CACHEDIR.TAG in a folder that is not the game's, though it may look like one.
struct NotTheGames {
    const char* name;
    /// Puts it there, given the tag that the game writes.
    void (*make)(const std::filesystem::path& tag, const std::string& gamesTag);
};

// The test names are made from this text, so a name has to be unique and consist of letters,
// digits or underscores.
void PrintTo(const NotTheGames& folder, std::ostream* stream) {
    *stream << folder.name;
}

/// The first line of every cache-directory tag.
const std::string kSignature = "Signature: 8a477f597d28d172789f06886806bc55";

class NotTheGamesFolderThreads : public HttpThreads, public testing::WithParamInterface<NotTheGames> {};

TEST_P(NotTheGamesFolderThreads, GetsNothingAndNobodyIsAsked) {
    server.serve("/good", {.body = "whole"});
    const support::TempFolder elsewhere;
    // A cache made elsewhere supplies a real tag. The folder under test is made by hand below, so
    // it does not get one by itself.
    ASSERT_TRUE(CacheFolder(elsewhere / "made", [](std::string_view) { return true; }).empty(true));
    const std::string gamesTag = contentOf(elsewhere / "made/CACHEDIR.TAG");
    ASSERT_THAT(gamesTag, testing::StartsWith(kSignature + "\n# This file marks a cache folder that Zelvorin made."));
    std::filesystem::create_directory(folder / "cache");
    std::ofstream(folder / "cache/file") << "mine";
    replaceFile(folder / "cache/file.new-Ab12Cd", "mine too");
    GetParam().make(folder / "cache/CACHEDIR.TAG", gamesTag);
    const auto before = support::listing(folder / "cache");

    // The folder is refused before a request goes out, and neither emptying nor downloading may
    // touch the files in it, not even the one that looks like a draft.
    EXPECT_FALSE(cache.isGames());
    EXPECT_FALSE(cache.empty(true));
    Downloader downloader(*http);
    downloader.download(server.url("/good"), cache, "file", note("saved"), note("failed"));
    settle();
    EXPECT_THAT(events, testing::ElementsAre("failed"));
    EXPECT_THAT(server.takeRequests(), testing::IsEmpty());
    EXPECT_EQ(support::listing(folder / "cache"), before);
}

void writeTag(const std::filesystem::path& tag, const std::string& text) {
    std::ofstream(tag) << text;
}

// The cases range from no tag to one with the right text in the wrong form. A right first line
// does not suffice, and neither does the full tag with a line added.
INSTANTIATE_TEST_SUITE_P(
    , NotTheGamesFolderThreads,
    testing::Values(NotTheGames{"NoTag", [](auto&, auto&) {}},
                    NotTheGames{"TheBareSignature", [](auto& tag, auto&) { writeTag(tag, kSignature); }},
                    NotTheGames{"TheBareSignatureLine", [](auto& tag, auto&) { writeTag(tag, kSignature + "\n"); }},
                    NotTheGames{"AnotherProgramsTag",
                                [](auto& tag, auto&) {
                                    writeTag(tag, kSignature +
                                                      "\n# This file is a cache directory tag created by fontconfig.\n"
                                                      "# For information about cache directory tags, see:\n"
                                                      "#       http://www.brynosaurus.com/cachedir/\n");
                                }},
                    NotTheGames{"TheGamesTagAndMore",
                                [](auto& tag, auto& gamesTag) { writeTag(tag, gamesTag + "# and a line of mine\n"); }},
                    NotTheGames{"ALinkToTheGamesTag",
                                [](auto& tag, auto& gamesTag) {
                                    // The file is put one folder above the cache, where "../tag"
                                    // leads from the link. Its text is exactly right, so being a
                                    // link is what rules it out.
                                    writeTag(tag.parent_path().parent_path() / "tag", gamesTag);
                                    std::filesystem::create_symlink("../tag", tag);
                                }},
                    NotTheGames{"AFolder", [](auto& tag, auto&) { std::filesystem::create_directory(tag); }}),
    testing::PrintToStringParamName());

} // namespace
} // namespace engine
