// The native methods of the app's Java part. The VM finds them by name and runs them on the Java caller's thread.

#include "engine/java/JniSide.h"
#include "game/platform/Bridge.h"
#include "game/platform/KirwaAds.h"

using game::KirwaAdsListener;

extern "C" {

// Turns the ad events of several Java wrapper classes into calls on one listener,
// KirwaAdsListener, so the game hears the same event whichever network reports it. Shown and
// dismissed events end in empty methods there. Banner events make the listener hide a banner that
// no screen wants, and a successful load also clears the failure count. These calls arrive on Java
// threads, so what they share with the game thread, such as the banner flag, has to be atomic.
JNIEXPORT void Java_com_kirwanembo_library_AdMobInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialShown();
}
JNIEXPORT void Java_com_kirwanembo_library_KidozInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialShown();
}
JNIEXPORT void Java_com_kirwanembo_library_VmaxInterstitialWrapper_onInterstitialShown(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialShown();
}
JNIEXPORT void Java_com_kirwanembo_library_ChartboostWrapper_onInterstitialShown(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialShown();
}
JNIEXPORT void Java_com_kirwanembo_library_InmobiInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialShown();
}
// This class puts the network's name into the method name as well. The symbol has to spell out
// package, class and method exactly, or the Java call ends in an UnsatisfiedLinkError.
JNIEXPORT void Java_com_kirwanembo_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialShown();
}

JNIEXPORT void Java_com_kirwanembo_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_kirwanembo_library_KidozInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_kirwanembo_library_VmaxInterstitialWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_kirwanembo_library_ChartboostWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_kirwanembo_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_kirwanembo_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed(JNIEnv*, jclass) {
    KirwaAdsListener::onInterstitialDismissed();
}

// Loading can end after the screen has hidden its banner, so the listener checks the flag again
// before it lets the banner stay.
JNIEXPORT void Java_com_kirwanembo_library_AdMobBannerWrapper_onBannerLoaded(JNIEnv*, jclass) {
    KirwaAdsListener::onBannerLoaded();
}
JNIEXPORT void Java_com_kirwanembo_library_KidozBannerWrapper_onBannerLoaded(JNIEnv*, jclass) {
    KirwaAdsListener::onBannerLoaded();
}
JNIEXPORT void Java_com_kirwanembo_library_InmobiBannerAdsWrapper_onBannerLoaded(JNIEnv*, jclass) {
    KirwaAdsListener::onBannerLoaded();
}

// A failed load leaves the failure count as it is, but an unwanted banner is hidden here too.
JNIEXPORT void Java_com_kirwanembo_library_AdMobBannerWrapper_onBannerNotLoaded(JNIEnv*, jclass) {
    KirwaAdsListener::onBannerFailedToLoad();
}
JNIEXPORT void Java_com_kirwanembo_library_KidozBannerWrapper_onBannerNotLoaded(JNIEnv*, jclass) {
    KirwaAdsListener::onBannerFailedToLoad();
}
JNIEXPORT void Java_com_kirwanembo_library_InmobiBannerAdsWrapper_onBannerNotLoaded(JNIEnv*, jclass) {
    KirwaAdsListener::onBannerFailedToLoad();
}

// The Java string is turned into text with the JNIEnv handed in, which is valid only on the
// calling thread.
JNIEXPORT void Java_com_kirwanembo_wrapper_VantoriaWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass, jstring path) {
    game::VantoriaWrapperListener::onCopyFileToSDSuccess(engine::java::toText(*env, path));
}

} // extern "C"
