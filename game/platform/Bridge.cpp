/*
 * Passes each call on to one static Java method, chosen by a class constant and a method name. The
 * functions keep no state and add no checks, so a caller that needs to know whether something is
 * available has to ask first. Method names are plain strings that the C++ compiler cannot compare
 * with the Java side, so a rename there has to be repeated here. The C++ name can differ from the
 * Java one: `displayToast` calls `showToast`. Where a result comes back, the template argument
 * gives its type.
 */
#include "game/platform/Bridge.h"

#include "engine/java/Java.h"
#include "game/platform/JavaClasses.h"

namespace game::bridge {

using engine::java::callStatic;
using namespace javaClass;

// A table, so one function a line.
// clang-format off

// Banners
void showBanner() { callStatic(kVmaxBanner, "showBanner"); }
void hideBanner() { callStatic(kVmaxBanner, "hideBanner"); }
void changeBannerToTop() { callStatic(kVmaxBanner, "changeBannerToTop"); }
void changeBannerToBottom() { callStatic(kVmaxBanner, "changeBannerToBottom"); }
// The Java method names are the same as for the other banner; only the class constant tells the
// two apart.
void showBannerAdmob() { callStatic(kAdMobBanner, "showBanner"); }
void hideBannerAdmob() { callStatic(kAdMobBanner, "hideBanner"); }
// Asks the same as `isInternetAvailable`: true means that the device has internet access.
bool isBannerLoaded() { return callStatic<bool>(kDevice, "hasInternetAccess"); }

// Full-screen ads
void showInterstitial() { callStatic(kChartboost, "showCrossInterstitial"); }
void showInterstitialID() { callStatic(kChartboost, "showInterstitialID"); }
void showInterstitialEN() { callStatic(kChartboost, "showInterstitialEN"); }
// The same Java call as `showInterstitial`, so a change on the Java side reaches both.
void showCrossPromotion() { callStatic(kChartboost, "showCrossInterstitial"); }
void showInterstitialAdmob() { callStatic(kAdMobInterstitial, "showInterstitialAds"); }
void showInterstitialVideo() { callStatic(kVmaxVideo, "showInterstitialVideo"); }
bool isInterstitialVideoAvailable() { return callStatic<bool>(kVmaxVideo, "isInterstitialVideoAvailable"); }
bool isRewardVideoAvailable() { return callStatic<bool>(kAdMobRewardedVideo, "isRewardedVideoLoaded"); }
// Returns nothing, so the caller does not learn from this call whether a video was shown.
void showRewardVideo() { callStatic(kAdMobRewardedVideo, "showRewardedVideo"); }
void showCloseAds() { callStatic(kVmaxInterstitial, "showInterstitial"); }
void showCloseAdsMust() { callStatic(kVmaxInterstitial, "showInterstitialMust"); }
bool isTriggeredAdsReady() { return callStatic<bool>(kAdMobTriggered, "isTriggeredAdsReady"); }
void showTriggeredAds() { callStatic(kAdMobTriggered, "showTriggeredAds"); }

// Analytics
void logScreen(const char* name) { callStatic(kFirebase, "logScreen", name); }
void logEvent(const char* name) { callStatic(kFirebase, "logScreen", name); }
void logAction(const char* event, const char* detail) { callStatic(kFirebase, "logEvent", event, detail); }
void logScreenGA(const char* name) { callStatic(kAnalytics, "logScreen", name); }
void logEventGA(const char* event, const char* detail) { callStatic(kAnalytics, "logEvent", event, detail); }

// What the device knows
bool isInternetAvailable() { return callStatic<bool>(kDevice, "hasInternetAccess"); }
std::string getUUID() { return callStatic<std::string>(kDevice, "getUUID"); }
std::string getCountry() { return callStatic<std::string>(kDevice, "getCountry"); }
std::string getPackageName() { return callStatic<std::string>(kDevice, "getPackageName"); }
std::string getStringFromURL(const char* url) { return callStatic<std::string>(kDevice, "getStringFromURL", url); }
bool isTablet() { return callStatic<bool>(kDevice, "isTablet"); }
bool isAppInstalled(const char* package) { return callStatic<bool>(kDevice, "isAppInstalled", package); }
int getVersionSDK() { return callStatic<int>(kDevice, "getVersionSDK"); }
// Java gives a `float`. Widening it to `double` loses nothing but adds no precision, so 0.1F comes
// out as about 0.1000000015.
double getAvailableMemory() { return callStatic<float>(kDevice, "getAvailableMemory"); }
int getDeviceCapabilityCode() { return callStatic<int>(kDevice, "getDeviceCapabilityCode"); }

// What the device does
void openOtherApps(const char* package) { callStatic(kDevice, "openOtherApp", package); }
void showRate() { callStatic(kDevice, "showRate"); }
void showMail() { callStatic(kDevice, "showMail"); }
void showMore() { callStatic(kDevice, "showMore"); }
void displayToast(const char* text, int duration) { callStatic(kDevice, "showToast", text, duration); }
void showLoadingDialog(const char* title, const char* text) { callStatic(kDevice, "showLoadingDialog", title, text); }
void hideLoadingDialog() { callStatic(kDevice, "hideLoadingDialog"); }
void showDialogUpdate(bool required) { callStatic(kDevice, "showDialogUpdate", required); }
// The source is a full path and the second argument a bare name: for "shot.png",
// `GlobalVar::jniCopyScreenshot` passes the writable folder's path with "shot.png" behind it, and
// then "shot.png" alone.
void copyScreenshot(const char* sourcePath, const char* fileName) {
    callStatic(kDevice, "copyFileToSD", sourcePath, fileName);
}
// `GlobalVar::jniExitApp` does not come this way; it ends the audio and quits through the engine.
void exitApp() { callStatic(kDevice, "exit"); }

// Leaderboards
bool isGPGSignedIn() { return callStatic<bool>(kPlayGames, "getSignedInGPGS"); }
void GPGOpenLeaderboard() { callStatic(kPlayGames, "getLeaderboardGPGS"); }
void GPGSubmitScore(int score, const char* leaderboard) {
    callStatic(kPlayGames, "submitScoreGPGS", score, leaderboard);
}
std::string GPGGetPlayerName() { return callStatic<std::string>(kPlayGames, "getPlayerNameGPGS"); }
bool GPGIsScoreLoaded(const char* leaderboard) { return callStatic<bool>(kPlayGames, "isScoreLoaded", leaderboard); }
// The score is a bare `int`; whether it has been loaded is a separate question, which
// `GPGIsScoreLoaded` puts for the same leaderboard.
int GPGGetScore(const char* leaderboard) { return callStatic<int>(kPlayGames, "getScore", leaderboard); }

// Sharing and notifications
void loginFB() { callStatic(kFacebook, "login"); }
// Goes to the sharing activity, not to the class that `loginFB` calls.
void shareFB() { callStatic(kSharingActivity, "share"); }
void clearAllNotification() { callStatic(kNotifyingActivity, "clearAllNotification"); }
void updateNotification(int id, const char* title, const char* text) {
    callStatic(kNotifyingActivity, "updateNotification", id, title, text);
}

// clang-format on

} // namespace game::bridge
