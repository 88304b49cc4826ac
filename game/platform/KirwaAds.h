#pragma once

#include <atomic>

namespace game {

/// How the screens control the banner and ask for full-screen ads. The app's Java part shows them, and nothing here
/// waits for one.
/// Part of the platform's surface: the game's outward interface, which the app's Java part or a later screen may
/// call. A call here that nothing in the game calls yet belongs to it, and stays.
class KirwaAds {
public:
    enum Service : int { AdMob, Vmax, Kidoz, AdMobWithKidozFallback };

    /// Hides the banner, and keeps it hidden should one finish loading later. Safe from any thread.
    static void hideBanner();
    static void showBanner();
    static void setBannerToTop();
    static void setBannerToBottom();
    static void setBannerBackdropVisible(bool visible);
    static bool isBannerReady();

    static bool isInterstitialReady();
    /// The first request of a run is dropped, so that the game never opens with an ad. `flag` is for the Java part.
    static void showInterstitial(bool flag);
    /// Shows a cross-promotion on every second call.
    static void showCrossInterstitial();
    static bool isTriggeredAdsReady();
    static void showTriggeredAds();
    static bool isInterstitialVideoAvailable();
    /// Falls back on an ordinary interstitial.
    static void showInterstitialVideo();

    /// A `Service`. With any other number there are no banners and no interstitials.
    static inline int _AdServiceID = AdMobWithKidozFallback;
    /// The screen on show wants a banner.
    static inline std::atomic<bool> _allowBanner = true;
    static inline bool _isFirstAd = true;
    static inline int _crossInterstitialCounter = 0;

    // Reserved: no service counts interstitials or ranks the networks.
    static inline int _intersititalCounter = 0;
    static inline int _interstitialPriorTo = 0;
    static inline int _bannerPriorTo = 0;
};

/// Hears the ad events of the Java part, on whichever thread reports them.
class KirwaAdsListener {
public:
    // The game neither pauses nor resumes anything around an interstitial.
    static void onInterstitialShown() {}
    static void onInterstitialDismissed() {}

    static void onBannerLoaded();
    static void onBannerFailedToLoad();

    static inline std::atomic<int> _bannerFailCount = 0;
};

} // namespace game
