#pragma once

#include <array>
#include <string>

namespace game {

/// The settings of the build: game/settings.cmake gives each its CMake variable and its default.
///
/// A server is written as "https://host", without a closing slash, and the game appends its paths. An empty one makes
/// no web address, so the request fails at once and nobody is contacted.
struct Settings {
    std::string packageName; ///< What the desktop program answers. The game itself asks the bridge.

    std::string reportServer;
    std::string reportKey; ///< Never logged.
    std::string houseAdsServer;
    std::string nativeAdsServer;
    std::string adSpotId;
    std::string locationServer;

    std::string offlineAdTitle;
    std::string offlineAdText;
    std::string offlineAdPackage;

    std::string appStoreServer;
    std::string brandServer;
    std::string webStoreServer;
    std::string makerDomain; ///< A bare domain, such as "example.com".
    std::string stickerServer;
    std::string stickerPack;

    // Whole addresses.
    std::string webSite;
    std::string facebookPage;
    std::string instagramPage;
    std::string twitterPage;
    std::string googlePlusPage;
    std::string moreAppsPage;
    std::string mailAddress;

    std::array<std::string, 9> otherApps; ///< Package names.

    /// The app store's page of an app.
    std::string appStorePage(const std::string& package) const {
        return appStoreServer + "/store/apps/details?id=" + package;
    }
};

/// The settings in force. Tests change them before they launch the game.
Settings& settings();

} // namespace game
