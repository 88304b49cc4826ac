package com.kirwanembo.library;

public class AdMobBannerWrapper {
    static String calls = "";

    static void hideBanner() { calls += "hide "; }
    static void showBanner() { calls += "show "; }
    static String calls() { return calls; }

    /** Reports a banner from a thread of Java's own, as an ad network does. */
    static void loadBanner() throws InterruptedException {
        Thread network = new Thread(AdMobBannerWrapper::onBannerLoaded);
        network.start();
        network.join();
    }

    static native void onBannerLoaded();
}
