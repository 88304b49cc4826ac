/*
 * Runs the native ads against a local server and follows an ad from its download through icon,
 * title and impression to the tap, with the offline ad standing in whenever a stage fails. The
 * fixture fills in the settings and good answers, and a test replaces an answer before or after
 * launchWithoutScreens() to choose what the game meets. Ticks come once a second, the first at
 * second 0, so the fifth falls at second 4. After that an ad is refreshed every 61 seconds, while
 * a failed download is tried again five ticks later.
 */
#include "game/ads/NativeAds.h"

#include "game/platform/Settings.h"
#include "tests/support/OnlineGame.h"
#include "tests/support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

using namespace testing;
using support::LoopbackServer;
using support::Trouble;

// Compared as a whole, so a change to a parameter or to their order fails the tests; "spot" is the
// adSpotId of the fixture.
const std::string kAdRequest = "/ad?adspot_id=spot&ad_type=5&audience_id_type=3&os=android&number=1";

// The constructor does not launch the game, so that a test can still change settings, answers and
// files that the launch will meet.
class NativeAdsThreads : public Test, public support::OnlineGame {
protected:
    NativeAdsThreads() {
        settings() = {.nativeAdsServer = server.url(),
                      .adSpotId = "spot",
                      .locationServer = server.url(),
                      .offlineAdTitle = "Our app",
                      .offlineAdText = "Play it too",
                      .offlineAdPackage = "com.example.other"};
        server.serve("/ad", {answer()});
        server.serve("/icon", {png(300)});
        server.serve("/json/", {R"({"country": "Indonesia"})"});
    }

    std::string answer(const std::string& title = "Buy soap") const { return answer(title, server.url()); }

    // The origin is a parameter so that a test can hand out addresses that do not lead to the
    // server. The stray 7 after the first item shows that further entries of the list do no harm.
    static std::string answer(const std::string& title, const std::string& origin) {
        return fmt::format(R"({{"items": [{{"creative_url": "{0}/icon", "imp_url": "{0}/seen", "click_url": "{0}/click",
                               "title": "{1}", "displayed_advertiser": "Soap maker"}}, 7]}})",
                           origin, title);
    }

    // Calls the callback directly, so no placement is needed. Where the tap leads depends on the
    // piece that a getter handed out last.
    void tapAd() {
        Node piece;
        NativeAds::TextAdsClickCallback(piece);
    }

    // Going through the getters also makes the offline ad the one that a following tapAd() opens.
    // Note the crossing: getTitle() gives offlineAdText, and getAdvertiserName() gives
    // offlineAdTitle.
    void expectOfflineAd() {
        const auto icon = NativeAds::getAdvertiserIcon();
        EXPECT_EQ(icon->frame()->name, "native_data/icon.png");
        EXPECT_EQ(icon->scale(), 1);
        EXPECT_EQ(NativeAds::getTitle(), "Play it too");
        EXPECT_EQ(NativeAds::getAdvertiserName(), "Our app");
        EXPECT_TRUE(NativeAds::_offlineMode);
    }

    /// The seconds, of the next so many, at whose end a download of the ad failed.
    std::vector<int> failuresWithin(int seconds) {
        // The log keeps growing, so a second counts when the number of failure lines has risen
        // during it, and it is listed once however many lines were added.
        const auto failures = [&] {
            return std::ranges::count_if(logged(), [](auto& line) { return line.find("/ad failed") != line.npos; });
        };
        std::vector<int> found;
        for (int second = 1; second <= seconds; ++second) {
            const auto before = failures();
            pass(1);
            if (failures() > before)
                found.push_back(second);
        }
        return found;
    }
};

TEST_F(NativeAdsThreads, AnAdArrivesOnTheFifthTickAndIsCountedOnce) {
    launchWithoutScreens();
    // Three seconds bring only the early fetch of an ad and the location; the ad itself is due at
    // second 4.
    pass(3);
    EXPECT_THAT(server.takeRequests(), ElementsAre(kAdRequest, "/json/"));
    expectOfflineAd();
    tapAd();
    EXPECT_THAT(java->takeCalls(), Contains("VantoriaWrapper.openOtherApp(com.example.other)"));

    pass(1);
    // One request is the download that is due and the other the early fetch for next time.
    EXPECT_THAT(server.takeRequests(), UnorderedElementsAre(kAdRequest, "/icon", kAdRequest));
    EXPECT_EQ(support::contentOf(file("internal/ad.json")), answer());
    EXPECT_THAT(support::contentOf(file("internal/location.json")), HasSubstr("Indonesia"));

    const auto icon = NativeAds::getAdvertiserIcon();
    // Icon numbers start at 3 and rise with each new ad.
    EXPECT_EQ(icon->frame()->name, file("internal/adicon3.png"));
    EXPECT_FLOAT_EQ(icon->boundingBox().width, 99);
    tapAd();
    EXPECT_THAT(openedUrls, ElementsAre(server.url("/click")));
    EXPECT_EQ(NativeAds::getTitle(), "Buy soap");
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Soap maker");
    // The icon, the title and the name have all been asked for by now, and together they count as
    // a single impression.
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre("/seen"));
}

TEST_F(NativeAdsThreads, TheAdIsRefreshedEvery61TicksAndThreeIconsAreKept) {
    launchWithoutScreens();
    pass(4);
    // Puts the first ad in use, so that its impression is requested before the list is emptied
    // below and the later tap has a piece to follow.
    NativeAds::getTitle();
    server.serve("/ad", {answer("Buy milk")});
    // The ad came at second 4, so second 64 still shows it and second 65 brings the refresh.
    pass(60);
    EXPECT_EQ(NativeAds::getTitle(), "Buy soap");
    server.takeRequests();

    // Just the tick, without waiting for the network, to catch the moment between the request and
    // its answer.
    step(1);
    EXPECT_TRUE(NativeAds::isOfflineMode()) << "Until the new icon is in";
    tapAd();
    EXPECT_THAT(openedUrls, SizeIs(1)) << "A tap follows the piece on screen";
    settle();
    EXPECT_EQ(NativeAds::getTitle(), "Buy milk");
    settle();
    EXPECT_THAT(server.takeRequests(), UnorderedElementsAre(kAdRequest, "/icon", kAdRequest, "/seen"));

    // Two more refreshes make icons 5 and 6. With 3 from the first ad and 4 from "Buy milk", the
    // oldest has to go.
    pass(2 * 61);
    for (const int number : {3, 4, 5, 6})
        EXPECT_EQ(engine().files().exists(file(fmt::format("internal/adicon{}.png", number))), number != 3) << number;
}

TEST_F(NativeAdsThreads, ThePrefetchStandsInForAnEmptyDownload) {
    launchWithoutScreens();
    // The early fetch of the launch got the good answer; only the download at second 4 finds the
    // empty list.
    server.serve("/ad", {R"({"items": [ ]})"});
    pass(4);
    EXPECT_EQ(NativeAds::getTitle(), "Buy soap");
}

TEST_F(NativeAdsThreads, RubbishGivesTheOfflineAdUntilTheNextRefresh) {
    // Set before the launch, so that the early fetch gets rubbish too and cannot stand in.
    server.serve("/ad", {"<html>Sign in to this network</html>"});
    launchWithoutScreens();
    pass(4);
    for (const std::string& rubbish :
         {std::string(R"(["items", "in no object"])"), std::string(R"({"items": "no list"})"),
          std::string(R"({"items": ["no object"]})"), std::string(500'000, '[')}) {
        server.serve("/ad", {rubbish});
        server.takeRequests();
        // An answer that arrives but cannot be used is not retried on the fifth tick, unlike a
        // failed download; the next requests wait for second 61.
        pass(60);
        EXPECT_THAT(server.takeRequests(), IsEmpty());
        pass(1);
        expectOfflineAd();
        EXPECT_THAT(server.takeRequests(), ElementsAre(kAdRequest, kAdRequest));
    }
}

TEST_F(NativeAdsThreads, MissingKeysAreReportedAndTheLocationIsIgnored) {
    java->setAnswer("VantoriaWrapper.getCountry", std::string());
    // imp_url is absent and title is a number, and the report names just these two. The location
    // still says Indonesia, but isIndonesia() must not take it up.
    server.serve("/ad",
                 {R"({"items": [{"creative_url": "", "click_url": "", "title": 5, "displayed_advertiser": ""}]})"});
    launchWithoutScreens();
    pass(4);
    EXPECT_THAT(java->takeCalls(),
                Contains("FirebaseWrapper.logEvent(PERINGATAN, Native_Key invalid : imp_url. title. )"));
    expectOfflineAd();
    EXPECT_FALSE(NativeAds::isIndonesia());
}

TEST_F(NativeAdsThreads, AnIconThatFailsOrIsNoFitPictureGivesTheOfflineAdAndNoImpression) {
    // In a PNG the width starts at byte 16, highest byte first, so this header claims a picture
    // more than 269 million pixels wide.
    const std::string enormous = png(1).replace(16, 2, "\x10\x10");
    launchWithoutScreens();
    for (const auto& icon : std::vector<LoopbackServer::Reply>{{.status = 404}, {"no picture"}, {""}, {enormous}}) {
        server.serve("/icon", icon);
        // Longer than the 61 seconds between refreshes, so each reply is met at least once.
        pass(65);
        expectOfflineAd();
        // Gives an impression that was wrongly sent time to reach the server.
        settle();
        EXPECT_THAT(server.takeRequests(), AllOf(Contains("/icon"), Not(Contains("/seen"))));
    }
}

TEST_F(NativeAdsThreads, OnlyWebAddressesOfAnAnswerAreUsed) {
    // A real picture lies where the file address points, so the offline ad below means that the
    // address was refused, not that nothing was found.
    std::ofstream(file("icon"), std::ios::binary) << png(10);
    const std::string local = answer("Local", "file://" + file(""));
    server.serve("/ad", {local});
    launchWithoutScreens();
    pass(4);
    expectOfflineAd();

    const auto start = local.find("file://");
    // Swaps only the first address, that of the icon. The ad can then be shown, but its click
    // address is still a file and the tap must open nothing.
    server.serve("/ad", {std::string(local).replace(start, local.find("/icon") - start, server.url())});
    pass(61);
    EXPECT_EQ(NativeAds::getTitle(), "Local");
    tapAd();
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(NativeAdsThreads, TheDevicesCountryComesBeforeTheLocationAndAYesStays) {
    server.serve("/json/", {"not JSON"});
    launchWithoutScreens();
    java->setAnswer("VantoriaWrapper.getCountry", std::string());
    pass(3);
    EXPECT_FALSE(NativeAds::isIndonesia());

    // The next icon brings the question up again.
    server.serve("/json/", {R"({"country": "Indonesia"})"});
    pass(1);
    // The rows build on each other: Malaysia overrules the location, then the location decides and
    // gives a yes, and that yes outlasts Malaysia.
    for (const auto& [country, expected] : {std::pair{"Malaysia", false}, {"", true}, {"Malaysia", true}}) {
        java->setAnswer("VantoriaWrapper.getCountry", std::string(country));
        EXPECT_EQ(NativeAds::isIndonesia(), expected) << country;
    }
}

TEST_F(NativeAdsThreads, ALocationRequestThatFailsLateLeavesTheAdAlone) {
    server.serve("/json/", {.fault = LoopbackServer::Fault::Hang});
    launchWithoutScreens();
    step(4);
    // Hands over messages by itself, because the location request is still hanging. The limit of
    // 15 real seconds ends the loop if the ad never arrives.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
         NativeAds::isOfflineMode() && std::chrono::steady_clock::now() < end;)
        engine().mailbox().deliver();
    server.serve("/json/", {.status = 500});
    settle();
    EXPECT_EQ(NativeAds::getTitle(), "Buy soap");
}

TEST_F(NativeAdsThreads, AHangingServerGetsOneRequestAndAPlacementWaitsForIt) {
    Layer& layer = launchWithoutScreens();
    settle();
    server.takeRequests();
    server.serve("/ad", {.fault = LoopbackServer::Fault::Hang});
    // 70 seconds cover many fifth ticks and a whole refresh period, yet the pending request must
    // keep any second one from starting.
    step(70);
    ASSERT_TRUE(server.waitForRequest("/ad"));
    expectOfflineAd();
    NativeAds::createIconAds(layer, {900, 600}, 10);
    NativeAds::createTextAds(layer, {683, 50}, kFont, 25, kBlack, kWhite, 10);
    step(3);
    // Not even the offline ad is placed while the answer is pending.
    EXPECT_THAT(layer.children(), IsEmpty());
    EXPECT_THAT(server.takeRequests(), ElementsAre(kAdRequest));

    server.serve("/ad", {answer()});
    pass(3);
    EXPECT_TRUE(sees("Buy soap"));
    // One is the icon placement and the other sits in the text ribbon; both belong to one ad, so
    // /seen comes once.
    EXPECT_THAT(findAll("internal/adicon3.png"), SizeIs(2));
    EXPECT_THAT(server.takeRequests(), Contains("/seen").Times(1));
}

TEST_F(NativeAdsThreads, ThePlacementsComeInOnceOpenTheAdAndLeave) {
    Layer& layer = launchWithoutScreens();
    // Asking again for a placement that is already there must add nothing, hence two children and
    // not four.
    for (int twice = 0; twice < 2; ++twice) {
        NativeAds::createTextAds(layer, {683, 50}, kFont, 25, kBlack, kWhite, 10);
        NativeAds::createIconAds(layer, {1277, 675}, 10);
    }
    EXPECT_THAT(layer.children(), SizeIs(2));
    const Node& ribbon = *layer.childNamed("nativeadsribbon")->childNamed("ribbon");
    // The ribbon starts 120 off its place and slides in: from below for 50, at 50 - 120 = -70, and
    // from above for 600, at 600 + 120 = 720.
    EXPECT_EQ(ribbon.position().y, -70);
    step(2);
    shot("placed");
    EXPECT_FLOAT_EQ(ribbon.position().y, 50);
    EXPECT_TRUE(sees("Our app") && sees("Play it too"));
    java->takeCalls();
    tapOn("Ribbon0.png");
    tapOn("Panel.png");
    EXPECT_EQ(java->takeCalls(), std::vector<std::string>(2, "VantoriaWrapper.openOtherApp(com.example.other)"));

    NativeAds::removeAds();
    step(1);
    // removeAds() slides the ribbon away instead of deleting it, so the reference is still good
    // here.
    EXPECT_FLOAT_EQ(ribbon.position().y, 50 - 1120);
    EXPECT_FALSE(sees("native_data/"));

    // A placement whose screen has gone is no longer touched.
    Layer& other = *layer.add(std::make_unique<Layer>());
    NativeAds::createTextAds(other, {683, 600}, kFont, 25, kBlack, kWhite, 10);
    EXPECT_EQ(other.childNamed("nativeadsribbon")->childTagged(1)->position().y, 720);
    other.removeFromParent();
    step(0.1);
    NativeAds::removeAds();
}

TEST_F(NativeAdsThreads, EvenAMissingOfflineIconHasAWidth) {
    allowErrors();
    // KirwaRes::createSprite() gives a missing picture no size at all, but the advertiser's icon
    // has to keep a width.
    NativeAds::setOfflineData("", "", "", "native_data/missing.png");
    EXPECT_GT(NativeAds::getAdvertiserIcon()->size().width, 0);
}

/// A build of the game, as far as the native ads go.
struct NativeAdsBuild {
    const char* name;
    bool namesServers;
};

// GoogleTest finds this through the type's namespace, and PrintToStringParamName() makes test
// names of it, so a name may hold only letters, digits and underscores.
void PrintTo(const NativeAdsBuild& build, std::ostream* stream) {
    *stream << build.name;
}

// WithParamInterface and not TestWithParam, which would bring in a second Test base.
class FamilysNativeAdsThreads : public NativeAdsThreads, public WithParamInterface<NativeAdsBuild> {};

TEST_P(FamilysNativeAdsThreads, TheFamilysFilesOfTheSameNamesAndWhatTheyLinkToAreUntouched) {
    if (!GetParam().namesServers)
        settings().nativeAdsServer = settings().locationServer = "";
    // A family's folder of its own beside the data folder, and files of the native ads' names in the data folder, one
    // of them a link into that folder, where a draft of the family's lies beside the file that it links to.
    const support::TempFolder family;
    std::filesystem::create_directories(family / "Travel");
    std::ofstream(family / "Travel/location.json") << R"({"trip": "Bali"})";
    std::ofstream(family / "Travel/location.json.new-Zz99Yy") << "half a plan";
    std::filesystem::permissions(family / "Travel/location.json.new-Zz99Yy",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A relative link is resolved from the folder it lies in, so the path is worked out from the
    // data folder.
    std::filesystem::create_symlink(std::filesystem::relative(family / "Travel/location.json", file("")),
                                    file("location.json"));
    // If the link led nowhere, the rest of the test would prove nothing.
    ASSERT_EQ(support::contentOf(file("location.json")), R"({"trip": "Bali"})");
    std::ofstream(file("ad.json")) << "my advert for the school fair";
    std::ofstream(file("adicon0.png")) << "a drawing";
    std::ofstream(file("adicon3.png")) << "another drawing";
    const auto data = support::listing(file(""));
    const auto outside = support::listing(family.path());

    launchWithoutScreens();
    // 127 seconds take in the ads of seconds 4, 65 and 126, which make icons 3, 4 and 5.
    pass(2 * 61 + 5);
    EXPECT_EQ(support::listing(family.path()), outside);
    auto now = support::listing(file(""));
    // What the game writes for itself is left out; everything else has to match the listing from
    // before the launch.
    std::erase_if(now, [](const auto& entry) { return entry.first.starts_with("internal"); });
    now.erase("progress.json");
    EXPECT_EQ(now, data);

    if (GetParam().namesServers) {
        EXPECT_EQ(support::contentOf(file("internal/ad.json")), answer());
        EXPECT_THAT(support::contentOf(file("internal/location.json")), HasSubstr("Indonesia"));
        for (const int number : {3, 4, 5})
            EXPECT_EQ(support::contentOf(file(fmt::format("internal/adicon{}.png", number))), png(300)) << number;
        EXPECT_EQ(NativeAds::getAdvertiserIcon()->frame()->name, file("internal/adicon5.png"));
    } else {
        // symlink_status does not follow links, so even a dangling link of this name would be
        // noticed.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file("internal"))));
        expectOfflineAd();
    }
}

INSTANTIATE_TEST_SUITE_P(, FamilysNativeAdsThreads,
                         Values(NativeAdsBuild{"TheDefaultBuild", false},
                                NativeAdsBuild{"ABuildThatNamesServers", true}),
                         PrintToStringParamName());

TEST(NativeAdsButton, ThePressedShadeStandsOutFromAnyColour) {
    const support::TestEngine engine;
    // Each channel moves by 40: white goes down to 215, the second colour goes up with 220
    // stopping at 255, and the fourth goes down with 40 ending at 0.
    for (const auto& [normal, pressed] : {std::pair<Color, Color>{kWhite, {215, 215, 215}},
                                          {{30, 200, 220}, {70, 240, 255}},
                                          {{100, 150, 200}, {140, 190, 240}},
                                          {{216, 100, 40}, {176, 60, 0}}})
        EXPECT_EQ(NativeAds::createButton(normal, std::make_unique<Sprite>(), std::make_unique<Sprite>())
                      ->pressedImage()
                      .color(),
                  pressed);
}

class TroubledNativeAdsThreads : public NativeAdsThreads, public WithParamInterface<Trouble> {};

TEST_P(TroubledNativeAdsThreads, ServeTheOfflineAdAndRetryOnEveryFifthTick) {
    // The trouble is set up before the launch, so no good answer is ever fetched that could stand
    // in.
    GetParam().cause(*this, "/ad", answer());
    launchWithoutScreens();
    // The fifth, tenth and fifteenth ticks, counted from second 0.
    EXPECT_THAT(failuresWithin(15), ElementsAre(4, 9, 14));
    expectOfflineAd();
    EXPECT_FALSE(engine().files().exists(file("internal/ad.json")));
}

INSTANTIATE_TEST_SUITE_P(, TroubledNativeAdsThreads, ValuesIn(support::kTroubles));

} // namespace
} // namespace game
