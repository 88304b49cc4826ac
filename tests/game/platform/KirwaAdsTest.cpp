/*
 * Checks which calls the ad code makes to its Java wrappers, in what order and for which service.
 * The fixture installs a recorder in place of Java; a test drives `KirwaAds` or plays the part of
 * Java through `KirwaAdsListener`, then compares what `takeCalls` returns. Taking also empties the
 * record, so an expectation covers just the steps since the last one.
 */
#include "game/platform/KirwaAds.h"

#include "tests/support/RecordingJava.h"

#include <gmock/gmock.h>

#include <thread>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KirwaAdsTest : public testing::Test {
protected:
    std::shared_ptr<support::RecordingJava> java = support::RecordingJava::install();
};
using KirwaAdsThreads = KirwaAdsTest;

TEST_F(KirwaAdsTest, TheFirstInterstitialIsDroppedAndKidozStandsInForAdMob) {
    KirwaAds::showInterstitial(false);
    EXPECT_THAT(java->takeCalls(), IsEmpty());

    // No answer has been set for AdMob's readiness, so this second request asks AdMob and then
    // goes to Kidoz.
    KirwaAds::showInterstitial(false);
    EXPECT_THAT(java->takeCalls(), ElementsAre("AdMobInterstitialAdsWrapper.isInterstitialReady()",
                                               "KidozInterstitialAdsWrapper.showInterstitialAds(false)"));

    java->setAnswer("AdMobInterstitialAdsWrapper.isInterstitialReady", true);
    KirwaAds::showInterstitial(true);
    EXPECT_THAT(java->takeCalls(), ElementsAre("AdMobInterstitialAdsWrapper.isInterstitialReady()",
                                               "AdMobInterstitialAdsWrapper.showInterstitialAds(true)"));
}

TEST_F(KirwaAdsTest, ALateBannerIsHiddenAgainOnlyWhileItIsForbidden) {
    KirwaAds::showBanner();
    KirwaAdsListener::onBannerLoaded();
    KirwaAdsListener::onBannerFailedToLoad();
    EXPECT_THAT(java->takeCalls(), ElementsAre("AdMobBannerWrapper.hideBanner()", "AdMobBannerWrapper.showBanner()"));

    // Hiding and the two late events add up to three hides: even a banner that failed to load is
    // hidden once more.
    KirwaAds::hideBanner();
    KirwaAdsListener::onBannerLoaded();
    KirwaAdsListener::onBannerFailedToLoad();
    EXPECT_EQ(java->takeCalls(), std::vector<std::string>(3, "AdMobBannerWrapper.hideBanner()"));
}

TEST_F(KirwaAdsTest, EverySecondCrossInterstitialIsShown) {
    // The first request is skipped, so one more request before the loop would swap the zeros and
    // ones.
    for (const std::size_t shown : {0, 1, 0, 1}) {
        KirwaAds::showCrossInterstitial();
        EXPECT_EQ(java->takeCalls().size(), shown);
    }
}

TEST_F(KirwaAdsTest, EachOtherServiceHasItsOwnWrappers) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {KirwaAds::AdMob,
         {"AdMobBannerWrapper.changeBannerToTop()", "AdMobBannerWrapper.setBackdropVisibility(true)",
          "AdMobInterstitialAdsWrapper.isInterstitialReady()",
          "AdMobInterstitialAdsWrapper.showInterstitialAds(true)"}},
        {KirwaAds::Vmax,
         {"VmaxBannerWrapperNoAPI.changeBannerToTop()", "VmaxInterstitialVideoWrapper.isInterstitialVideoAvailable()",
          "VmaxInterstitialWrapper.showInterstitial()"}},
        {KirwaAds::Kidoz,
         {"KidozBannerWrapper.changeBannerToTop()", "KidozBannerWrapper.setBackdropVisibility(true)",
          "KidozBannerWrapper.isBannerReady()", "KidozInterstitialAdsWrapper.isInterstitialReady()",
          "KidozInterstitialAdsWrapper.showInterstitialAds(true)"}},
        {4, {}},
    };
    // Otherwise the first case would lose its interstitial to the rule that drops the first one.
    KirwaAds::_isFirstAd = false;
    for (const auto& [service, calls] : cases) {
        KirwaAds::_AdServiceID = service;
        KirwaAds::setBannerToTop();
        KirwaAds::setBannerBackdropVisible(true);
        EXPECT_FALSE(KirwaAds::isBannerReady());
        KirwaAds::showInterstitialVideo();
        EXPECT_EQ(java->takeCalls(), calls) << service;
    }
}

TEST_F(KirwaAdsThreads, BannerEventsFromAnotherThreadNeverForbidAWantedBanner) {
    // Being a local `jthread`, it is stopped and joined even when the assertion below leaves the
    // test early.
    const std::jthread javaThread([](const std::stop_token& stop) {
        while (!stop.stop_requested())
            KirwaAdsListener::onBannerLoaded();
    });
    for (int screens = 0; screens < 2000; ++screens) {
        KirwaAds::showBanner();
        // Empties the record, which would otherwise grow through all 2000 rounds.
        java->takeCalls();
        ASSERT_TRUE(KirwaAds::_allowBanner);
    }
}

} // namespace
} // namespace game
