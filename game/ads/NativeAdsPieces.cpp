#include "engine/app/Engine.h"
#include "game/ads/NativeAds.h"
#include "game/core/GlobalVar.h"
#include "game/core/KirwaRes.h"
#include "game/platform/Settings.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr float kOnlineIconScale = 0.33F;
constexpr Size kOfflineIconSize{104, 104};
constexpr float kRetrySeconds = 1;

constexpr const char* kRibbonMenu = "nativeadsribbon";
constexpr const char* kPanelMenu = "nativeadsicon";
enum RibbonTag { kTopRibbon = 1, kBottomRibbon = 2 };

std::unique_ptr<Sprite> fromFile(const std::string& path) {
    return KirwaRes::createSprite(path, KirwaRes::Source::PlainFile);
}

/// Darker for a light colour, lighter for any other.
Color pressedShadeOf(Color color) {
    const auto [darkest, lightest] = std::minmax({color.r, color.g, color.b});
    const int step = darkest > 39 && lightest >= 216 ? -40 : 40;
    const auto shade = [step](int channel) { return static_cast<std::uint8_t>(std::min(channel + step, 255)); };
    return {shade(color.r), shade(color.g), shade(color.b)};
}

/// Adds a menu with one button that opens the ad.
Button& addAdButton(Node& layer, const char* menuName, int zOrder, const char* picture, Color color) {
    Menu* menu = layer.add(std::make_unique<Menu>(), zOrder);
    menu->setName(menuName);
    return *menu->add(NativeAds::createButton(color, fromFile(picture), fromFile(picture)));
}

/// Stops the placement that `pointer` holds and lets go of it. Null when there is none.
Button* release(Watch<Button>& pointer) {
    Button* held = std::exchange(pointer, {}).get();
    if (held)
        held->stopAllActions();
    return held;
}

} // namespace

void NativeAds::registerImpression() {
    if (!_offlineMode)
        Engine::get().http().send(_parsedImpUrl);
}

void NativeAds::registerImpressionOnce() {
    if (!std::exchange(_hasRegistered, true))
        registerImpression();
}

bool NativeAds::handOutPiece() {
    _isShowingOnlineAds = !_offlineMode;
    if (_isShowingOnlineAds) {
        _activeURL = getUrl();
        registerImpressionOnce();
    }
    return _isShowingOnlineAds;
}

std::string NativeAds::getTitle() {
    return handOutPiece() ? _parsedTitle : _offlineText;
}

std::string NativeAds::getAdvertiserName() {
    return handOutPiece() ? _parsedAdvertiserName : _offlineTitle;
}

std::unique_ptr<Sprite> NativeAds::getAdvertiserIcon() {
    const FrameRef downloaded = _offlineMode ? nullptr : Engine::get().frames().fromFile(iconPath(_refreshCounter));
    if (!_offlineMode && !downloaded)
        downloadParseFailed();
    if (handOutPiece()) {
        auto icon = std::make_unique<Sprite>(downloaded);
        icon->setScale(kOnlineIconScale);
        return icon;
    }
    auto icon = fromFile(_offlineIconPath);
    // The rooms divide by its width.
    if (!icon->frame())
        icon->setSize(kOfflineIconSize);
    return icon;
}

std::string NativeAds::getUrl() {
    return _offlineMode ? settings().appStorePage(_offlinePackage) : _parsedUrl;
}

void NativeAds::TextAdsClickCallback(Node& /*tapped*/) {
    if (_isShowingOnlineAds)
        Engine::get().openUrl(_activeURL);
    else
        GlobalVar::jniOpenOtherApps(_offlinePackage);
}

std::unique_ptr<Button> NativeAds::createButton(Color color, std::unique_ptr<Node> normal,
                                                std::unique_ptr<Node> pressed) {
    normal->setColor(color);
    pressed->setColor(pressedShadeOf(color));
    return std::make_unique<Button>(std::move(normal), std::move(pressed), TextAdsClickCallback);
}

bool NativeAds::hasAdToPlace() {
    return _timer < _refreshTime || _adsReady;
}

void NativeAds::createTextAds(Node& layer, Vec2 position, const std::string& font, float fontSize, Color textColor,
                              Color buttonColor, int zOrder) {
    if (layer.childNamed(kRibbonMenu))
        return;
    _textAdsAllowedScene = true;
    _textAdsSettings = {&layer, position, font, fontSize, textColor, buttonColor, zOrder};
    if (!hasAdToPlace()) {
        downloadAds();
        layer.run(sequence(delay(kRetrySeconds), call([wanted = _textAdsSettings] { retryTextAds(wanted); })));
        return;
    }
    registerImpressionOnce();

    const bool atTop = position.y >= 100;
    const Vec2 outside{0, atTop ? 120.0F : -120.0F};
    Button& ribbon = addAdButton(layer, kRibbonMenu, zOrder, "native_data/Ribbon0.png", buttonColor);
    ribbon.setName("ribbon");
    ribbon.setTag(atTop ? kTopRibbon : kBottomRibbon);
    ribbon.setPosition(position + outside);
    ribbon.setScale(GlobalVar::winSize.width / 1366 * 0.85F);
    release(ribbonPointer);
    ribbonPointer = &ribbon;

    const auto addLine = [&](std::string text, float size, Size box, Vec2 offset) {
        const TextStyle style{.font = font, .size = size, .box = box, .align = Align::Left};
        return GlobalVar::addChildFromParent(std::make_unique<Label>(std::move(text), style, textColor), ribbon,
                                             offset.x, offset.y);
    };
    addLine(getAdvertiserName(), fontSize + 5, {300, 300}, {-200, 22});
    Node* icon = GlobalVar::addChildFromParent(getAdvertiserIcon(), ribbon, -413, 0);
    icon->setScale(0);
    Node* title = addLine(getTitle(), fontSize, {800, 300}, {55, -16});

    ribbon.run(sequence(backOut(moveBy(0.75F, -outside)), call([=] { animateTextAd(*title, *icon); })));
}

void NativeAds::retryTextAds(const textAdsSettingsStruct& wanted) {
    createTextAds(*wanted.layer.get(), wanted.position, wanted.font, wanted.fontSize, wanted.textColor,
                  wanted.buttonColor, wanted.zOrder);
}

void NativeAds::animateTextAd(Node& title, Node& icon) {
    title.run(sequence(fadeTo(0.5F, 255), forever(sequence(scaleTo(0.65F, 1.04F), scaleTo(0.65F, 1)))));
    icon.run(sequence(delay(0.5F), backOut(scaleTo(0.25F, _offlineMode ? 0.6F : 0.25F))));
}

void NativeAds::createIconAds(Node& layer, Vec2 position, int zOrder) {
    if (layer.childNamed(kPanelMenu))
        return;
    _iconAdsAllowedScene = true;
    _iconAdsSettings = {&layer, position, zOrder};
    if (!hasAdToPlace()) {
        downloadAds();
        layer.run(sequence(delay(kRetrySeconds), call([wanted = _iconAdsSettings] { retryIconAds(wanted); })));
        return;
    }
    registerImpressionOnce();

    Button& panel = addAdButton(layer, kPanelMenu, zOrder, "native_data/Panel.png", kWhite);
    panel.setName("panel");
    panel.setPosition(position);
    release(panelPointer);
    panelPointer = &panel;
    GlobalVar::addChildFromParent(getAdvertiserIcon(), panel, 0, 13)->setZOrder(-1);

    panel.setScale(0);
    panel.run(
        sequence(spawn(backOut(scaleTo(0.25F, 1)), jumpBy(0.25F, {}, 40, 1)), delay(0.5F), callWithNode(pulseIconAd)));
}

void NativeAds::retryIconAds(const iconAdsSettingsStruct& wanted) {
    createIconAds(*wanted.layer.get(), wanted.position, wanted.zOrder);
}

void NativeAds::pulseIconAd(Node& panel) {
    panel.run(forever(sequence(scaleTo(1.6F, 1, 0.85F), backOut(scaleTo(0.5F, 1)))));
}

void NativeAds::removeAds() {
    _textAdsAllowedScene = _iconAdsAllowedScene = false;
    _textAdsSettings.layer = _iconAdsSettings.layer = {};
    if (Button* ribbon = release(ribbonPointer))
        ribbon->run(backIn(moveBy(0.65F, {0, ribbon->tag() == kTopRibbon ? 120.0F : -1120.0F})));
    if (Button* panel = release(panelPointer))
        panel->run(backIn(scaleTo(0.65F, 0)));
    if (!_timerEnabled)
        _adsReady = false;
}

} // namespace game
