#pragma once

#include "engine/net/Downloader.h"
#include "game/core/Prelude.h"

namespace game {

/// Keeps one advertisement of an outside network ready for the rooms, which draw it into their scenery for players in
/// Indonesia. While there is none it serves the built-in offline ad. Everything here runs on the game thread.
///
/// NativeAds.cpp makes the requests, and NativeAdsPieces.cpp has what the screens take. The answer, the icons and the
/// location are kept in the game's cache folder (AdsCache).
///
/// Part of the platform's surface: the game's outward interface, which the app's Java part or a later screen may
/// call. A call here that nothing in the game calls yet belongs to it, and stays.
class NativeAds {
public:
    struct textAdsSettingsStruct {
        Watch<Node> layer;
        Vec2 position;
        std::string font;
        float fontSize;
        Color textColor;
        Color buttonColor;
        int zOrder;
    };

    struct iconAdsSettingsStruct {
        Watch<Node> layer;
        Vec2 position;
        int zOrder;
    };

    /// Starts the timer, fetches a first answer, for which it waits, and asks where the player is.
    static void initWithAdspotID(const std::string& adSpotId);
    static void setOfflineData(std::string title, std::string text, std::string package, std::string iconPath);
    static void setRefreshRate(int seconds);
    static void setTimerEnabled(bool enabled, int seconds);

    /// By the device's country or, when it names none, by the IP address. Once true, it stays true.
    static bool isIndonesia();
    static bool isOfflineMode() { return _offlineMode; }

    // The pieces. The first one taken of an online ad reports its impression.

    /// The ad's one line of text.
    static std::string getTitle();
    static std::string getAdvertiserName();
    /// Never null, and never without width.
    static std::unique_ptr<Sprite> getAdvertiserIcon();
    static std::string getUrl();
    /// Opens the ad whose piece was taken last.
    static void TextAdsClickCallback(Node& tapped);
    /// A tinted button that opens the ad.
    static std::unique_ptr<Button> createButton(Color color, std::unique_ptr<Node> normal,
                                                std::unique_ptr<Node> pressed);

    // Two ready-made placements. Without an ad to show, each tries again every second.

    /// A ribbon that slides in from the top or, for a y below 100, from the bottom.
    static void createTextAds(Node& layer, Vec2 position, const std::string& font, float fontSize, Color textColor,
                              Color buttonColor, int zOrder);
    /// A panel with the icon, which jumps in.
    static void createIconAds(Node& layer, Vec2 position, int zOrder);
    /// Sends the two placements away. What a screen built from the pieces goes with that screen.
    static void removeAds();

    /// The built-in ad is the one served.
    static inline bool _offlineMode = true;

private:
    static void adsScheduler(std::function<void()> tick, unsigned periodMilliseconds);
    static void timerLoop(std::function<void()> tick, unsigned periodMilliseconds);
    static void timer();
    static void reset();
    static void forgetParsedAd();
    static void prefetch();

    // A request's steps, in order.
    static void downloadAds();
    static void onAdJsonSaved();
    static void onAdJsonError();
    static void downloadParseSuccess();
    static void downloadParseFailed();
    static void downloadIcon();
    static void onIconSaved();
    static void onIconError();
    static void endRequest(bool online);
    static void downloadLocation();
    static void onLocationSaved();
    static std::string iconPath(int number);

    static void registerImpression();
    static void registerImpressionOnce();
    /// Notes which ad a piece is taken of, and says whether it is the online one.
    static bool handOutPiece();
    static bool hasAdToPlace();
    static void retryTextAds(const textAdsSettingsStruct& wanted);
    static void retryIconAds(const iconAdsSettingsStruct& wanted);
    static void animateTextAd(Node& title, Node& icon);
    static void pulseIconAd(Node& panel);

    static inline bool _timerEnabled = true;
    static inline int _refreshTime = 0;       ///< The tick at which the ad is refreshed.
    static inline int _timer = 0;             ///< Ticks since the last request ended.
    static inline int _refreshCounter = 2;    ///< The number of the latest icon file.
    static inline bool _nativeLoaded = false; ///< An answer has been downloaded at least once.
    static inline bool _onProgress = false;   ///< A request is running, up to the arrival of its icon.
    static inline bool _adsReady = false;     ///< The last request has ended, well or badly.
    static inline bool _hasRegistered = false;
    static inline bool _isShowingOnlineAds = false;
    static inline bool _isIndonesia = false;

    static inline std::string _nativeURL;
    static inline std::string _jsonData; ///< The prefetched answer, which stands in for an empty download.
    static inline std::string _parsedTitle, _parsedAdvertiserName, _parsedUrl, _parsedImpUrl, _parsedIconUrl;
    static inline std::string _activeURL; ///< The click address of the online ad last handed out.
    static inline std::string _location;
    static inline std::string _offlineTitle, _offlineText, _offlinePackage, _offlineIconPath;
    static inline std::unique_ptr<Downloader> _downloader;

    static inline textAdsSettingsStruct _textAdsSettings;
    static inline iconAdsSettingsStruct _iconAdsSettings;
    static inline bool _textAdsAllowedScene = false;
    static inline bool _iconAdsAllowedScene = false;
    static inline Watch<Button> ribbonPointer;
    static inline Watch<Button> panelPointer;
};

} // namespace game
