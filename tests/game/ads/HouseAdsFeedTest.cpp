/*
 * Runs the house ads against a loopback server and a real cache folder, and checks what is
 * downloaded, stored, tracked and opened. The fixture points the settings at the server; a test
 * then serves its feed, launches the game, lets time pass and reads the server's requests, the
 * files and the units in Ads. Many of the cases put folders, files or links of a family's where
 * the game keeps its cache, and compare them before and after. The rest cover odd feeds, the retry
 * after 25 seconds and a server that fails or hangs.
 */
#include "engine/storage/CacheFolder.h"
#include "game/ads/KirwaInternalAds.h"
#include "game/platform/Settings.h"
#include "tests/support/OnlineGame.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

using namespace testing;
using Ads = KirwaInternalAds;
using support::LoopbackServer;
using support::Trouble;

const std::string kFeed = "/cross/v1/ads_request/com.example.game/android";
/// The first line of every cache-directory tag.
constexpr std::string_view kSignature = "Signature: 8a477f597d28d172789f06886806bc55";

class HouseAdsFeedThreads : public Test, public support::OnlineGame {
protected:
    HouseAdsFeedThreads() {
        // Has to be in place before the launch, which is why the tests launch the game themselves.
        settings() = {.houseAdsServer = server.url()};
        server.serve("/picture", {png(8)});
    }

    /// A unit of the feed with a picture, and any further members.
    std::string unit(int id, const std::string& more = "", const std::string& picture = "/picture") const {
        // The doubled braces are fmt's way to write one. What is in "more" goes in as it stands,
        // so it must bring its own comma in front.
        return fmt::format(R"({{"id_unit": {}, "url_image": "{}" {}}})", id, server.url(picture), more);
    }

    // The units are joined as raw text, so a test can also pass entries that are no units, such as
    // "7" or "[]".
    static std::string feed(const std::vector<std::string>& units) {
        return fmt::format(R"({{"title_en": "More games", "desc_id": 3, "ads": [{}]}})", fmt::join(units, ","));
    }

    // The feed is asked for at launch, so it must be served first.
    void launchWith(const std::vector<std::string>& units) {
        server.serve(kFeed, {feed(units)});
        launchWithoutScreens();
        settle();
    }

    // Compares the id, the type and whether it can be clicked; the two fields between them may
    // hold anything.
    static auto IsUnit(int id, int type, bool clickable) { return FieldsAre(id, type, _, _, clickable); }
};

TEST_F(HouseAdsFeedThreads, PicturesAreCachedAfreshAndViewsAndClicksAreTracked) {
    // What a last run left in the folder that it made: pictures, the native ads' files, and drafts that a kill cut
    // short.
    ASSERT_TRUE(CacheFolder(file("internal"), [](std::string_view) { return false; }).empty(true));
    // No name here is a file that this run's feed, with units 1 and 5, would write again, so a
    // file that is gone afterwards was cleared away and not replaced.
    const auto left = {"internal/unit9_ads.png",
                       "internal/unit-2_ads.png",
                       "internal/KIRAds.json.new-a1B2c3",
                       "internal/ad.json",
                       "internal/adicon7.png",
                       "internal/location.json.new-Zz99Yy",
                       "internal/unit9_ads.png.new-Qq11Ww"};
    for (const char* name : left)
        replaceFile(file(name), png(8));
    // A family's file that was put there: the game did not write it, so it stays.
    replaceFile(file("internal/grandma.txt"), "Dear grandma");
    launchWith({unit(1), unit(5, R"(, "name_unit": "exit_id", "clickable": 0)")});
    pass(60);
    // The list covers the whole minute: a feed whose pictures all came is not asked for again.
    // Both units use the same address, and it is fetched once for each.
    EXPECT_THAT(server.takeRequests(), ElementsAre(kFeed, "/picture", "/picture"));
    EXPECT_THAT(support::contentOf(file("internal/KIRAds.json")), HasSubstr("More games"));
    EXPECT_EQ(support::contentOf(file("internal/unit5_ads.png")), png(8));
    EXPECT_EQ(Ads::getAdSprite(1)->size().width, 8);
    EXPECT_EQ(Ads::getAdTitleEN(), "More games");

    EXPECT_FALSE(Ads::isAdLoaded(9)) << "Left over from the last run";
    for (const char* name : left)
        EXPECT_FALSE(std::filesystem::exists(file(name))) << name;
    EXPECT_EQ(support::contentOf(file("internal/grandma.txt")), "Dear grandma");
    EXPECT_THAT(support::contentOf(file("internal/CACHEDIR.TAG")),
                StartsWith("Signature: 8a477f597d28d172789f06886806bc55\n"));
    // Asking is what counts as a view: two calls that find the ad loaded send two view requests.
    // The call for unit 9 above found nothing and sent none.
    EXPECT_TRUE(Ads::isAdLoaded(5));
    EXPECT_TRUE(Ads::isAdLoaded(5));
    settle();
    EXPECT_EQ(server.takeRequests(), std::vector<std::string>(2, "/cross/v1/ads_view/5/com.example.game/android"));

    // Unit 5 came with "clickable": 0, so it opens nothing. Unit 1 does not say and can be
    // clicked, and it opens the server's click address rather than one of its own.
    Ads::openAd(5);
    Ads::openAd(1);
    EXPECT_THAT(openedUrls, ElementsAre(server.url("/cross/v1/ads_click/1/com.example.game/android")));
}

/// What a family may keep under the cache folder's name, in a data folder of its own.
struct FamilysInternal {
    const char* name;
    // Called before the game has run, while nothing has the cache's name yet: the links could not
    // be made over an existing entry.
    void (*make)(const std::filesystem::path& cache, const std::filesystem::path& elsewhere);
};

// PrintToStringParamName builds the test's name from this, so each name must be unique and made of
// letters and digits.
void PrintTo(const FamilysInternal& kept, std::ostream* stream) {
    *stream << kept.name;
}

class FamilysHouseAdsThreads : public HouseAdsFeedThreads, public WithParamInterface<FamilysInternal> {};

TEST_P(FamilysHouseAdsThreads, AFolderOrLinkThatTheGameDidNotMakeStaysWholeAndGetsNothing) {
    const support::TempFolder elsewhere;
    std::filesystem::create_directories(elsewhere / "2025");
    // Each file holds its own path as its text, which the check at the end relies on. The last two
    // have names that the game writes itself, so writing through a link or into the folder would
    // show.
    for (const char* kept : {"letter.txt", "2025/beach.jpg", "KIRAds.json", "unit1_ads.png"})
        std::ofstream(elsewhere / kept) << kept;
    const std::filesystem::path cache = file("internal");
    GetParam().make(cache, elsewhere.path());
    const auto before = support::listing(cache);

    launchWith({unit(1)});
    pass(60);
    // A good feed is waiting on the server, yet it is not even asked for: with no folder of its
    // own the game leaves the ads out altogether.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_EQ(support::listing(cache), before);
    for (const char* kept : {"letter.txt", "2025/beach.jpg", "KIRAds.json", "unit1_ads.png"})
        EXPECT_EQ(support::contentOf(elsewhere / kept), kept);
    EXPECT_THAT(Ads::adsVector, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , FamilysHouseAdsThreads,
    Values(FamilysInternal{"Folder",
                           [](const auto& cache, const auto& elsewhere) {
                               std::filesystem::copy(elsewhere, cache, std::filesystem::copy_options::recursive);
                           }},
           FamilysInternal{"LinkToAFolder",
                           [](const auto& cache, const auto& elsewhere) {
                               std::filesystem::create_directory_symlink(elsewhere, cache);
                           }},
           FamilysInternal{"LinkToNothing",
                           [](const auto& cache, const auto& elsewhere) {
                               // A check that follows links would say that nothing is here, and
                               // creating the file would make it at the link's target.
                               std::filesystem::create_symlink(elsewhere / "gone", cache);
                           }},
           FamilysInternal{"File", [](const auto& cache, const auto&) { std::ofstream(cache) << "mine"; }},
           FamilysInternal{"FolderWithAnotherProgramsTag",
                           [](const auto& cache, const auto& elsewhere) {
                               std::filesystem::copy(elsewhere, cache, std::filesystem::copy_options::recursive);
                               // The signature line is common to all programs that tag their
                               // caches, so it does not show that this game made the folder. The
                               // bare line in the next case is not enough either.
                               std::ofstream(cache / "CACHEDIR.TAG")
                                   << kSignature << "\n# This file is a cache directory tag created by fontconfig.\n";
                           }},
           FamilysInternal{"FolderWithTheBareSignatureLine",
                           [](const auto& cache, const auto& elsewhere) {
                               std::filesystem::copy(elsewhere, cache, std::filesystem::copy_options::recursive);
                               std::ofstream(cache / "CACHEDIR.TAG") << kSignature << "\n";
                           }}),
    PrintToStringParamName());

TEST_F(HouseAdsFeedThreads, WithoutAServerNothingIsMadeOrAsked) {
    // Undoes the server address that the fixture's constructor set.
    settings() = {};
    launchWithoutScreens();
    pass(60);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    // symlink_status does not follow links, so even a link to nothing under this name would be
    // noticed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file("internal"))));
}

/// A link that someone put in the game's cache folder, under the name of a file that the game downloads.
struct LinkInTheCache {
    const char* name;
    /// The link's name in the cache folder, and the family's file outside that it points to.
    const char* link;
    const char* target;
    /// How many units the game knows at the end: the feed cannot come where its name is taken.
    std::size_t units;
};

void PrintTo(const LinkInTheCache& link, std::ostream* stream) {
    *stream << link.name;
}

class LinkedHouseAdsThreads : public HouseAdsFeedThreads, public WithParamInterface<LinkInTheCache> {};

TEST_P(LinkedHouseAdsThreads, ALinkInTheCacheFolderStaysALinkAndTheFamilysFileOutsideIsUnchanged) {
    // The family's files beside the data folder: a letter, and a photo that is a picture the game could show.
    const support::TempFolder family;
    std::filesystem::create_directories(family / "Documents");
    std::filesystem::create_directories(family / "Pictures");
    std::ofstream(family / "Documents/letter.txt") << "Dear Grandma";
    std::ofstream(family / "Pictures/photo.png", std::ios::binary) << png(16);
    // A draft of the family's beside the file that the link points to, and a link to it named as the game's draft.
    const std::filesystem::path target = family / GetParam().target;
    // Named like a draft of the target, so clearing drafts in the wrong folder, after following
    // the link, would delete it.
    const std::filesystem::path draft = target.string() + ".new-Zz99Yy";
    std::ofstream(draft) << "a draft of the family's";
    std::filesystem::permissions(draft, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The folder is made by the game's own class, so that the game takes it for its own. Otherwise
    // it would keep out of it, as in the tests above, and the links would never be put to the
    // test.
    ASSERT_TRUE(CacheFolder(file("internal"), [](std::string_view) { return false; }).empty(true));
    const std::filesystem::path link = file("internal/") + GetParam().link;
    std::filesystem::create_symlink(target, link);
    std::filesystem::create_symlink(draft, link.string() + ".new-Ab12Cd");
    // Taken after the links are made and before the launch, to be compared with the same listing
    // at the end.
    const auto outside = support::listing(family.path());

    launchWith({unit(1), unit(2)});
    pass(60);
    EXPECT_EQ(support::listing(family.path()), outside);
    // Reads the link itself: a file written in its place would make this throw, and a new link
    // would name another target.
    EXPECT_EQ(std::filesystem::read_symlink(link), target);
    EXPECT_FALSE(Ads::isAdLoaded(1)) << "The family's photo is no ad";
    // With the feed's name taken there are no units at all. With only unit 1's picture taken, both
    // units are known and the second still gets its picture.
    EXPECT_THAT(Ads::adsVector, SizeIs(GetParam().units));
    EXPECT_EQ(Ads::isAdLoaded(2), GetParam().units == 2) << "What the link does not stand in the way of comes";
    // No draft may be left over as a real file. The planted link ending in .new-Ab12Cd is let
    // through as a link.
    for (const auto& entry : std::filesystem::directory_iterator(file("internal")))
        EXPECT_TRUE(draftOwner(entry.path().filename().string()).empty() || entry.is_symlink()) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(, LinkedHouseAdsThreads,
                         Values(LinkInTheCache{"TheFeed", "KIRAds.json", "Documents/letter.txt", 0},
                                LinkInTheCache{"APicture", "unit1_ads.png", "Pictures/photo.png", 2}),
                         PrintToStringParamName());

TEST_F(HouseAdsFeedThreads, OddUnitsAreSkippedOrReadWithTheirDefaults) {
    server.serve("/text", {"no picture"});
    // A real picture, so that unit 3 can only stay unloaded because of its file address and not
    // because of what the file holds.
    std::ofstream(file("private.png"), std::ios::binary) << png(8);
    // Of nine entries the first five are dropped: two are no objects, and the others have no id,
    // an id in quotes and an id that is no whole number.
    launchWith({"7", "[]", R"({"name_unit": "icon"})", R"({"id_unit": "1"})", R"({"id_unit": 1.5})",
                R"({"id_unit": 1, "name_unit": "EXIT", "clickable": "0", "url_image": 1})",
                unit(2, R"(, "name_unit": "exit", "clickable": 2)", "/text"),
                R"({"id_unit": 3, "name_unit": [], "url_image": "file://)" + file("private.png") + "\"}",
                R"({"id_unit": 1, "name_unit": "ex", "clickable": 0})"});

    // The name must match exactly, so "EXIT" and "ex" give the icon type, as a list for a name
    // does. "0" in quotes and 2 both leave a unit clickable; the number 0 does not. A repeated id
    // is kept as a second unit.
    EXPECT_THAT(Ads::adsVector, ElementsAre(IsUnit(1, Ads::kIconUnit, true), IsUnit(2, Ads::kExitUnit, true),
                                            IsUnit(3, Ads::kIconUnit, true), IsUnit(1, Ads::kIconUnit, false)));
    for (const int id : {1, 2, 3})
        EXPECT_FALSE(Ads::isAdLoaded(id)) << id;
    EXPECT_FALSE(Ads::isAdClickable(1)) << "The later of two counts";
    EXPECT_TRUE(Ads::isAdClickable(99)) << "An unknown id stands for the first unit";
}

TEST_F(HouseAdsFeedThreads, AFailedPictureBringsTheWholeFeedAgainAfter25Seconds) {
    // Nothing is served at /late yet, so the second picture fails in the first round.
    launchWith({unit(1), unit(2, "", "/late")});
    server.takeRequests();
    server.serve("/late", {png(8)});
    // 24 seconds pass without a request, and one more makes the 25.
    pass(24);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    pass(1);
    EXPECT_THAT(server.takeRequests(), UnorderedElementsAre(kFeed, "/picture", "/late"));
    // The second round replaces the units and does not add to them. After it, twice the waiting
    // time brings no further request.
    EXPECT_THAT(Ads::adsVector, SizeIs(2));
    pass(50);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_TRUE(Ads::isAdLoaded(2));
}

TEST_F(HouseAdsFeedThreads, TheEleventhPictureTakesTheFirstOnesSlot) {
    std::vector<std::string> units;
    for (int id = 1; id <= 11; ++id)
        units.push_back(unit(id));
    launchWith(units);
    // There are ten slots, so unit 11 displaces unit 1: the files of 2 to 11 exist and the first
    // one's does not.
    for (int id = 1; id <= 11; ++id)
        EXPECT_EQ(engine().files().exists(Ads::getAdImagePath(id)), id != 1) << id;
}

TEST_F(HouseAdsFeedThreads, RubbishLeavesNoUnitsAndIsNotRetried) {
    // Half a million open brackets would exhaust the stack of a parser that calls itself for each.
    // The download itself succeeded, so a minute passes without a second try.
    server.serve(kFeed, {R"({"ads": )" + std::string(500'000, '[')});
    launchWithoutScreens();
    pass(60);
    EXPECT_THAT(server.takeRequests(), ElementsAre(kFeed));
    Ads::openAd(5);
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(HouseAdsFeedThreads, AHangingFeedHoldsUpNeitherTheGameNorItsEnd) {
    server.serve(kFeed, {.fault = LoopbackServer::Fault::Hang});
    launchWithoutScreens();
    // Makes sure that the request is under way before the time passes. It is still unanswered when
    // the test ends, so a game that waited for it on closing would hang here.
    ASSERT_TRUE(server.waitForRequest(kFeed));
    step(60);
    EXPECT_THAT(server.takeRequests(), ElementsAre(kFeed));
    EXPECT_FALSE(Ads::isAdLoaded(5));
}

class TroubledHouseAdsThreads : public HouseAdsFeedThreads, public WithParamInterface<Trouble> {};

TEST_P(TroubledHouseAdsThreads, AskForTheFeedEvery25Seconds) {
    // Served first, so that each trouble has a working feed to spoil.
    server.serve(kFeed, {feed({unit(5)})});
    GetParam().cause(*this, kFeed, feed({unit(5)}));
    launchWithoutScreens();
    // The times add up to 24, 25, 49 and 50 seconds. The log keeps its earlier lines, so the
    // attempts are counted from the launch: the first at once, the second at 25 and the third at
    // 50.
    for (const auto& [seconds, attempts] : {std::pair{24, 1}, {1, 2}, {24, 2}, {1, 3}}) {
        pass(seconds);
        EXPECT_THAT(logged(), Contains(HasSubstr(kFeed + " failed")).Times(attempts));
    }
    EXPECT_THAT(Ads::adsVector, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TroubledHouseAdsThreads, ValuesIn(support::kTroubles));

} // namespace
} // namespace game
