/*
 * Puts DesktopJava in the place of the game's Java side and checks what the game gets from it: the
 * country and package, fetched pages, links opened outside and the card shown for a link that is
 * not set. The calls go through the game's own entry points, so both ends are tested together. The
 * settings decide whether a link opens or brings up the card. The last test covers how the country
 * is read from the locale's environment variables.
 */
#include "host/DesktopJava.h"

#include "game/core/GlobalVar.h"
#include "game/platform/KirwaAds.h"
#include "game/platform/KirwaAnalytics.h"
#include "game/platform/Settings.h"
#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "host/Device.h"
#include "tests/support/OnlineGame.h"
#include "tests/support/players/Nap.h"
#include "tests/support/players/NappyChange.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using namespace game;
using namespace std::chrono_literals;
using namespace testing;

class Desktop : public Test, public support::OnlineGame {
protected:
    Desktop() {
        // Assigning the whole struct clears the links and the store's address too, so each test
        // starts with nothing set but the package name. The side is put in before the launch, so
        // that calls made while launching reach it.
        settings() = {.packageName = "com.example.game"};
        java::setSide(std::make_shared<DesktopJava>("Indonesia"));
        launchWithoutScreens();
    }
};

TEST_F(Desktop, AnswersWhatTheGameAsksAndHasNoAds) {
    EXPECT_EQ(GlobalVar::jniGetCountry(), "Indonesia");
    EXPECT_EQ(GlobalVar::jniGetPackageName(), "com.example.game");
    KirwaAds::showBanner();
    EXPECT_FALSE(KirwaAds::isBannerReady() || KirwaAds::isInterstitialReady());
    KirwaAnalytics::logScreen("SceneMenu");
    EXPECT_THAT(logged(), Contains("logScreen: SceneMenu"));
}

TEST_F(Desktop, AFetchHoldsTheGameForTwoSecondsAtMost) {
    server.serve("/good", {"body"});
    server.serve("/error", {.body = "sorry", .status = 500});
    server.serve("/hang", {.fault = support::LoopbackServer::Fault::Hang});
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/good")), "body");
    // An answer with an error status counts as no answer: its body, "sorry", must not come
    // through.
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/error")), "");

    // Real time and not the game's, because the call blocks until the fetch is over. The limit of
    // 4 seconds leaves a slow machine some room above the intended 2.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/hang")), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST_F(Desktop, ALinkOpensOutsideOrSaysThatItIsNotSet) {
    // The lambda captures nothing, so it converts to the same plain function pointer as the
    // others.
    const std::vector<void (*)()> links{GlobalVar::jniShowRate, GlobalVar::jniShowMore, GlobalVar::jniShowFB,
                                        [] { GlobalVar::jniOpenOtherApps("com.example.other"); }};
    const auto expectNotice = [&](auto link) {
        link();
        shot("not-set");
        EXPECT_TRUE(sees("Tautan ini belum diatur."));
        tapOn("OK");
    };
    std::ranges::for_each(links, expectNotice);
    // Mail is checked only for the card and kept out of the list, since the second half expects
    // exactly one address for each link in it.
    expectNotice(GlobalVar::jniShowMail);

    settings().appStoreServer = "http://store.example";
    settings().moreAppsPage = "https://maker.example/apps";
    settings().facebookPage = "https://social.example/maker";
    // The first and last links share the store's address and differ in the package: the game's own
    // for rating, the given one for another app.
    for (const auto link : links)
        link();
    EXPECT_FALSE(sees("Tautan ini belum diatur."));
    EXPECT_THAT(openedUrls, ElementsAre("http://store.example/store/apps/details?id=com.example.game",
                                        "https://maker.example/apps", "https://social.example/maker",
                                        "http://store.example/store/apps/details?id=com.example.other"));
}

// The truck's lane crosses the lower cradles, so one touch can land on the truck and on a baby's nappy sign at once:
// the card that the truck opens and the nappy change that the sign opens. The card is the nap's.
TEST(DesktopNap, ACardThatTheTruckOpensGoesWithTheNap) {
    support::TestGame game({.inIndonesia = true});
    game.open(Scene04Tidur::scene);
    // Replaces the Java side that TestGame brought along, so that the truck's link is answered by
    // the desktop's card.
    java::setSide(std::make_shared<DesktopJava>("Indonesia"));
    CustomVar::indexChara = {3, 4};
    // Nappies are the only request left to draw, so the wish awaited below is a nappy.
    CustomVar::ArrayReqRandom = {std::vector{NapRequest::Diaper}};
    CustomVar::lastRandomChara = 2;
    ASSERT_EQ(support::waitForWish(game).value().kind, support::Wish::Nappy);

    Rect both;
    ASSERT_TRUE(game.stepUntil([&] {
        const auto truck = game.find("TrukLewat");
        // Until the truck is there the overlap is an empty rectangle, which keeps the wait going.
        // More than 10 units each way put the centre well inside both boxes.
        both = truck ? truck->box.overlap(game.find("BalonKata")->box) : Rect{};
        return both.width > 10 && both.height > 10;
    }));
    // A single tap that has to reach both: the card is up at once, and the scene changes a little
    // later.
    game.tap(both.center());
    EXPECT_TRUE(game.sees("Tautan ini belum diatur."));
    ASSERT_TRUE(game.stepUntilScene("Scene05GantiPopok"));
    game.shot("nappy-change");
    EXPECT_FALSE(game.sees("Tautan ini belum diatur."));

    // Nothing of the card is left to take the touches and the back key: a card only hidden would hold them all.
    game.sounds();
    ASSERT_TRUE(game.stepUntil([&] { return game.sees("TanganPointer"); }));
    EXPECT_TRUE(support::playNappyStep(game, 1));
    EXPECT_THAT(game.sounds(), testing::Contains("sfx/popokBuka.ogg"));
    game.back();
    EXPECT_TRUE(game.stepUntilScene("Scene04Tidur"));
}

TEST(Device, TheCountryFollowsTheLocale) {
    // Both can take precedence over LANG, so a value from the machine that runs the tests would
    // hide the cases below.
    unsetenv("LC_ALL");
    unsetenv("LC_ADDRESS");
    // Only the part between the underscore and a dot or @ counts: "de_DE@euro" gives DE and so
    // Germany. A locale without a country, or with an empty one, gives an empty name.
    for (const auto& [locale, country] : {std::pair{"id_ID.UTF-8", "Indonesia"},
                                          {"en_ID", "Indonesia"},
                                          {"de_DE@euro", "Germany"},
                                          {"C.UTF-8", ""},
                                          {"xx_", ""}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(countryOfLocale(), country) << locale;
    }
    // LANG still holds "xx_" from the last case, so the answer can come only from LC_ALL.
    setenv("LC_ALL", "ms_MY.UTF-8", 1);
    EXPECT_EQ(countryOfLocale(), "Malaysia");
}

} // namespace
} // namespace host
