#pragma once

#include "engine/net/Downloader.h"
#include "game/core/Prelude.h"

#include <array>
#include <functional>

namespace game {

/// The maker's ads for its own apps. At launch it fetches the feed of ad units and their pictures, and after any
/// failure it fetches them all again. It shows them in a side panel and in an exit dialog. Everything here runs on the
/// game thread.
/// Part of the platform's surface: the game's outward interface, which the app's Java part or a later screen may
/// call. A call here that nothing in the game calls yet belongs to it, and stays.
class KirwaInternalAds {
public:
    enum UnitType : int { kIconUnit, kExitUnit };

    /// Where the side panel lines up its icon ads.
    enum class SideMode { Column, TopRow, BottomRow };

    struct AdsStruct {
        int id = 0;
        int type = kIconUnit;
        std::string name;
        std::string urlImage;
        bool clickable = true;
    };

    /// Asks for the feed, which comes into the game's cache folder with the pictures of its units (AdsCache). Without a
    /// server, or where that folder is not the game's, nothing is kept or asked for.
    static void init();
    static void setPackageName(std::string name) { _packageName = std::move(name); }
    static void setPlatformName(std::string name) { _platform = std::move(name); }

    /// Whether the unit's picture has arrived, and is a picture. Each yes is also reported as a view.
    static bool isAdLoaded(int id);
    /// The position in `adsVector` of the last unit with this id; 0 when there is none.
    static int getAdIdxByID(int id);
    static bool isAdClickable(int id);
    static std::string getAdClickURL(int id);
    static std::string getAdImagePath(int id);
    static std::unique_ptr<Sprite> getAdSprite(int id);
    /// Opens a clickable unit's click address outside the game.
    static void openAd(int id);

    static std::string getAdTitleID() { return _titleID; }
    static std::string getAdTitleEN() { return _titleEN; }
    static std::string getAdDescriptionID() { return _descriptionID; }
    static std::string getAdDescriptionEN() { return _descriptionEN; }

    /// What the side panel's two buttons do. They lead out of the screen that carries the panel, which leaves by its
    /// own ways out.
    struct SideButtons {
        std::function<void()> onMoreGamesButton;
        std::function<void()> onShopButton;
    };

    /// Adds the side panel: the more-games button, the web shop's button and, if all their pictures have arrived by
    /// now, the icon ads.
    static void addSideAds(Layer& layer, Vec2 shopPosition, int zOrder, SideMode mode, const SideButtons& buttons);
    static void setSideAdsVisible(Layer& layer, bool visible);

    /// The exit unit of the language in use.
    static int exitAdId();
    /// Opens the exit dialog. Ask `isAdLoaded` first.
    static void showExitAds(Layer& layer, MenuItem::Callback onClose, std::unique_ptr<Sprite> panel,
                            const std::string& closeButton);
    static void showExitAds(Layer& layer, MenuItem::Callback onClose, const std::string& panel,
                            const std::string& closeButton);
    /// Sends the open dialog away, if there is one. Its `onClose` runs, with `isShowingExitAds` already clear.
    static void hideExitAds(Layer& layer);

    /// The units of the last feed, in its order.
    static inline std::vector<AdsStruct> adsVector;
    static inline bool isShowingExitAds = false;
    static inline bool shouldShowExitAds = true;

private:
    static constexpr int kSlots = 10;
    using SlotHandler = void (*)(int slot);

    static void downloadFailScheduler(std::function<void()> retry, unsigned periodMilliseconds);
    static void retryLoop(std::function<void()> retry, unsigned periodMilliseconds);
    static void retryDownload();

    /// The first slot that is not busy. With all of them busy it is slot 0, whose download is then dropped.
    static int getIdleDownloader();
    /// Saves `url` as the file `name` of the game's cache folder.
    static void startDownload(std::string url, std::string name, SlotHandler onSaved, SlotHandler onError);
    static void downloadAds();
    static void onAdsJsonSaved(int slot);
    static void onAdsJsonError(int slot);
    static void parseAds();
    static void downloadImage(int id, const std::string& url);
    static void onAdImageSaved(int slot);
    static void onAdImageError(int slot);
    static void registerImpression(int id);

    /// A child of `layer` whose children are placed in screen coordinates.
    static Layer& addScreenLayer(Layer& layer, const char* name, int zOrder);
    /// 1, or less for a picture from the server that is larger than the room for it.
    static float scaleToFit(const Node& picture, Size room);

    static Button& addMoreGamesButton(Menu& menu, SideMode mode, float scale, std::function<void()> onPress);
    static void showMoreGamesIcon(Sprite& icon, int number);
    static void showMoreGamesIcon1(Sprite& icon) { showMoreGamesIcon(icon, 1); }
    static void showMoreGamesIcon2(Sprite& icon) { showMoreGamesIcon(icon, 2); }
    static void showMoreGamesIcon3(Sprite& icon) { showMoreGamesIcon(icon, 3); }
    static void addShopButton(Menu& menu, Vec2 position, std::function<void()> onPress);
    /// These two turn an item of the shop window from a shirt into a book, or back.
    static void swapShopItemA(Sprite& item);
    static void swapShopItemB(Sprite& item);
    /// Each button is tagged with its unit's id.
    static std::vector<Button*> addIconAds(Menu& menu, const std::vector<int>& ids, float scale);

    static void onIconAdButton(MenuItem& button);
    static void onExitAdButton(MenuItem& button);
    static void onExitButton(MenuItem& button);

    static inline std::array<std::unique_ptr<Downloader>, kSlots> _downloader;
    static inline std::array<bool, kSlots> _isDownloading{};
    static inline bool _isFailedDownload = false;
    static inline std::string _packageName, _platform, _requestURL, _jsonData;
    static inline std::string _titleID, _titleEN, _descriptionID, _descriptionEN;
};

} // namespace game
