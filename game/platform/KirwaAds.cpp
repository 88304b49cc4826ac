/*
 * Sends each banner and interstitial request to the Java class of the service in `_AdServiceID`,
 * which is read afresh on each call. Banners go through `callBanner`, while interstitials have
 * switches of their own, because the service with a fallback has one banner class but two
 * interstitial classes. Triggered ads, videos and cross-promotions go over the bridge.
 * `_allowBanner` ties the screens to the listener, which hides a banner that loads too late.
 */
#include "game/platform/KirwaAds.h"

#include "engine/java/Java.h"
#include "game/platform/Bridge.h"
#include "game/platform/JavaClasses.h"

#include <utility>

namespace game {
namespace {

using engine::java::callStatic;
using namespace javaClass;

/// Calls a method of the banner class of the service in use.
template <class Result = void>
Result callBanner(std::string_view method, auto... arguments) {
    switch (KirwaAds::_AdServiceID) {
    case KirwaAds::AdMob:
    case KirwaAds::AdMobWithKidozFallback:
        return callStatic<Result>(kAdMobBanner, method, arguments...);
    case KirwaAds::Vmax:
        return callStatic<Result>(kVmaxBanner, method, arguments...);
    case KirwaAds::Kidoz:
        return callStatic<Result>(kKidozBanner, method, arguments...);
    // An unknown number yields false for a question and does nothing for a command.
    default:
        return Result();
    }
}

bool hasInterstitial(std::string_view wrapper) {
    return callStatic<bool>(wrapper, "isInterstitialReady");
}

/// Unlike `KirwaAds::hideBanner` this leaves the flag alone: from a Java thread, clearing it again could undo a
/// `showBanner` that the game thread made in the meantime.
void hideUnwantedBanner() {
    if (!KirwaAds::_allowBanner)
        callBanner("hideBanner");
}

} // namespace

void KirwaAds::hideBanner() {
    // The flag goes first, so that a load reported during the Java call already counts as
    // unwanted.
    _allowBanner = false;
    callBanner("hideBanner");
}

void KirwaAds::showBanner() {
    hideBanner();
    // `hideBanner` has just cleared the flag. It must be set again before the banner is shown, or
    // a load reported at once would hide it.
    _allowBanner = true;
    callBanner("showBanner");
}

void KirwaAds::setBannerToTop() {
    callBanner("changeBannerToTop");
}

void KirwaAds::setBannerToBottom() {
    callBanner("changeBannerToBottom");
}

void KirwaAds::setBannerBackdropVisible(bool visible) {
    if (_AdServiceID != Vmax)
        callBanner("setBackdropVisibility", visible);
}

bool KirwaAds::isBannerReady() {
    return _AdServiceID != AdMob && _AdServiceID != Vmax && callBanner<bool>("isBannerReady");
}

bool KirwaAds::isInterstitialReady() {
    switch (_AdServiceID) {
    case AdMob:
        return hasInterstitial(kAdMobInterstitial);
    case Vmax:
        return hasInterstitial(kVmaxInterstitial);
    case Kidoz:
        return hasInterstitial(kKidozInterstitial);
    case AdMobWithKidozFallback:
        // The second network is asked only when the first has nothing ready.
        return hasInterstitial(kAdMobInterstitial) || hasInterstitial(kKidozInterstitial);
    default:
        return false;
    }
}

void KirwaAds::showInterstitial(bool flag) {
    // The flag is cleared even if no ad was ready. `showInterstitialVideo` can end up here too, so
    // its fallback may be the request that is dropped.
    if (std::exchange(_isFirstAd, false))
        return;
    const auto showFrom = [flag](std::string_view wrapper) { callStatic(wrapper, "showInterstitialAds", flag); };
    switch (_AdServiceID) {
    case AdMob:
        return showFrom(kAdMobInterstitial);
    case Vmax:
        return callStatic(kVmaxInterstitial, "showInterstitial");
    case Kidoz:
        return showFrom(kKidozInterstitial);
    case AdMobWithKidozFallback:
        // With neither ready, the request still goes to the second network.
        return showFrom(hasInterstitial(kAdMobInterstitial) ? kAdMobInterstitial : kKidozInterstitial);
    }
}

void KirwaAds::showCrossInterstitial() {
    // The counter is tested before it grows: the first call sees 0 and shows nothing, the second
    // sees 1 and shows one.
    if (_crossInterstitialCounter++ % 2 == 1)
        bridge::showCrossPromotion();
}

bool KirwaAds::isTriggeredAdsReady() {
    return bridge::isTriggeredAdsReady();
}

void KirwaAds::showTriggeredAds() {
    bridge::showTriggeredAds();
}

bool KirwaAds::isInterstitialVideoAvailable() {
    return _AdServiceID == Vmax ? bridge::isInterstitialVideoAvailable() : isInterstitialReady();
}

void KirwaAds::showInterstitialVideo() {
    // For other services the first test speaks of ordinary interstitials, so the service is
    // checked as well.
    if (isInterstitialVideoAvailable() && _AdServiceID == Vmax)
        bridge::showInterstitialVideo();
    else
        showInterstitial(true);
}

void KirwaAdsListener::onBannerLoaded() {
    _bannerFailCount = 0;
    hideUnwantedBanner();
}

void KirwaAdsListener::onBannerFailedToLoad() {
    hideUnwantedBanner();
}

} // namespace game
