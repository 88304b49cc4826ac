/*
 * Holds the names of the app's Java classes in the form that JNI looks up, with slashes between
 * the packages. KirwaAds.cpp picks among the banner and interstitial names by the service in use.
 * A class that is renamed or moved in Java must be changed here too, since the compiler can't
 * compare the two.
 */
#pragma once

#include <string_view>

/// The classes of the app's Java part.
namespace game::javaClass {

constexpr std::string_view kAdMobBanner = "com/kirwanembo/library/AdMobBannerWrapper";
constexpr std::string_view kAdMobInterstitial = "com/kirwanembo/library/AdMobInterstitialAdsWrapper";
constexpr std::string_view kAdMobRewardedVideo = "com/kirwanembo/library/AdMobRewardedVideoWrapper";
constexpr std::string_view kAdMobTriggered = "com/kirwanembo/library/AdMobTriggeredAdsWrapper";
constexpr std::string_view kChartboost = "com/kirwanembo/library/ChartboostWrapper";
constexpr std::string_view kKidozBanner = "com/kirwanembo/library/KidozBannerWrapper";
constexpr std::string_view kKidozInterstitial = "com/kirwanembo/library/KidozInterstitialAdsWrapper";
// KirwaAds asks this class neither whether a banner is ready nor to change the backdrop.
constexpr std::string_view kVmaxBanner = "com/kirwanembo/library/VmaxBannerWrapperNoAPI";
constexpr std::string_view kVmaxInterstitial = "com/kirwanembo/library/VmaxInterstitialWrapper";
constexpr std::string_view kVmaxVideo = "com/kirwanembo/library/VmaxInterstitialVideoWrapper";

constexpr std::string_view kAnalytics = "com/kirwanembo/library/AnalyticsWrapper";
constexpr std::string_view kFacebook = "com/kirwanembo/library/FacebookWrapper";
constexpr std::string_view kFirebase = "com/kirwanembo/library/FirebaseWrapper";

constexpr std::string_view kDevice = "com/kirwanembo/wrapper/VantoriaWrapper";
constexpr std::string_view kPlayGames = "com/kirwanembo/wrapper/VantoriaPlayGames";

// The two activities live in packages of their own, apart from the wrappers.
constexpr std::string_view kSharingActivity = "com/wuzzagames/tesmarivoke/AppActivity";
constexpr std::string_view kNotifyingActivity = "com/kirwanembo/pirokawendu/AppActivity";

} // namespace game::javaClass
