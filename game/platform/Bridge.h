#pragma once

#include <string>

// The functions have C linkage for the sake of their plain names. Only C++ calls them, so they may return its strings.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

/// The game's side of the boundary to the app's Java part. Each function is one call to one static Java method, from
/// any thread. A missing method is logged and yields false, 0 or empty text; a null text is passed as an empty one.
/// Part of the platform's surface, the game's outward interface: the app's Java part answers every function here, so
/// one that nothing in the game calls yet stays, for a later screen.
namespace game::bridge {
extern "C" {

// Banners
void showBanner();
void hideBanner();
void changeBannerToTop();
void changeBannerToBottom();
void showBannerAdmob();
void hideBannerAdmob();
bool isBannerLoaded(); ///< Only whether the device is online.

// Full-screen ads
void showInterstitial();
void showInterstitialID();
void showInterstitialEN();
void showCrossPromotion();
void showInterstitialAdmob();
void showInterstitialVideo();
bool isInterstitialVideoAvailable();
bool isRewardVideoAvailable();
void showRewardVideo();
void showCloseAds();
void showCloseAdsMust();
bool isTriggeredAdsReady();
void showTriggeredAds();

// Analytics
void logScreen(const char* name);
void logEvent(const char* name); ///< Reported as a screen view.
void logAction(const char* event, const char* detail);
void logScreenGA(const char* name);
void logEventGA(const char* event, const char* detail);

// What the device knows
bool isInternetAvailable();
std::string getUUID();
std::string getCountry(); ///< In English; empty when unknown.
std::string getPackageName();
std::string getStringFromURL(const char* url); ///< Blocks until the body is in.
bool isTablet();
bool isAppInstalled(const char* package);
int getVersionSDK();
double getAvailableMemory();
int getDeviceCapabilityCode();

// What the device does
void openOtherApps(const char* package);
void showRate();
void showMail();
void showMore();
void displayToast(const char* text, int duration);
void showLoadingDialog(const char* title, const char* text);
void hideLoadingDialog();
void showDialogUpdate(bool required);
void copyScreenshot(const char* sourcePath, const char* fileName);
void exitApp();

// Leaderboards
bool isGPGSignedIn();
void GPGOpenLeaderboard();
void GPGSubmitScore(int score, const char* leaderboard);
std::string GPGGetPlayerName();
bool GPGIsScoreLoaded(const char* leaderboard);
int GPGGetScore(const char* leaderboard);

// Sharing and notifications
void loginFB();
void shareFB();
void clearAllNotification();
void updateNotification(int id, const char* title, const char* text);

} // extern "C"
} // namespace game::bridge

namespace game {

/// Hears the Java part's answer to `bridge::copyScreenshot`. The game has no use for it.
class VantoriaWrapperListener {
public:
    static void onCopyFileToSDSuccess(const std::string& /*path*/) {}
};

} // namespace game
