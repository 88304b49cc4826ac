/*
 * Shows the dialog that offers a house ad on leaving the game, and takes it away again. A screen
 * layer holds a dark backdrop, the panel and a menu with the ad, close, exit and install buttons.
 * hideExitAds finds these parts again by the names and the tag given here. The close button only
 * runs the caller's call-back; the dialog itself goes through hideExitAds.
 */
#include "game/ads/AdMark.h"
#include "game/ads/KirwaInternalAds.h"
#include "game/core/PopIn.h"

namespace game {
namespace {

constexpr int kIndonesianExitAd = 5;
constexpr int kEnglishExitAd = 6;

constexpr const char* kOpenName = "LAYER_EXIT";
constexpr const char* kLeavingName = "LAYER_USED";
constexpr const char* kMenuName = "MENU";
constexpr const char* kCloseName = "CLOSE";
constexpr int kBackdropTag = 5;

constexpr Size kPanelSize{723, 547};
/// What the panel leaves for the ad, above the two buttons.
constexpr Size kAdRoom{660, 356};
// The way the panel falls in, and the way all but the backdrop leaves.
constexpr Vec2 kAboveScreen{0, 768};
constexpr float kFadeSeconds = 0.35F;

// From the middle of the screen.
constexpr Vec2 kAdPlace{0, 50};
// The centre of the panel is (361.5, 273.5), so the close button sits at (336.5, 248.5) from the
// middle of the screen, just inside the upper right corner.
constexpr Vec2 kClosePlace = kPanelSize.center() - Vec2{25, 25};
constexpr Vec2 kExitPlace{-120, -172};
constexpr Vec2 kInstallPlace{120, -172};

void addBackdrop(Layer& dialog) {
    Node& backdrop = *dialog.add(std::make_unique<ColorLayer>(kBlack));
    backdrop.setTag(kBackdropTag);
    backdrop.setOpacity(0);
    backdrop.run(fadeTo(kFadeSeconds, 125));
}

void dropIn(Sprite& panel) {
    // Width and height are scaled separately, so a panel picture of any size ends up exactly as
    // large as kPanelSize, stretched if its proportions differ.
    panel.setScale(kPanelSize.width / panel.size().width, kPanelSize.height / panel.size().height);
    panel.setPosition(GlobalVar::winSize.center() + kAboveScreen);
    panel.run(sequence(delay(0.15F), sineOut(moveBy(0.25F, -kAboveScreen))));
}

std::unique_ptr<Button> makeDialogButton(const std::string& picture, MenuItem::Callback callback,
                                         KirwaRes::Source source = KirwaRes::Source::PlainFile) {
    return KirwaRes::createButton(picture, std::move(callback), KirwaRes::PositionType::Center, source);
}

Button& popUp(Menu& menu, std::unique_ptr<Button> button, Vec2 place, float scale = 1) {
    button->setPosition(GlobalVar::winSize.center() + place);
    popIn(*button, 0.25F, 0.25F, scale);
    return *menu.add(std::move(button));
}

} // namespace

int KirwaInternalAds::exitAdId() {
    return GlobalVar::language == LanguageId::English ? kEnglishExitAd : kIndonesianExitAd;
}

void KirwaInternalAds::showExitAds(Layer& layer, MenuItem::Callback onClose, const std::string& panel,
                                   const std::string& closeButton) {
    showExitAds(layer, std::move(onClose), KirwaRes::createSprite(panel), closeButton);
}

void KirwaInternalAds::showExitAds(Layer& layer, MenuItem::Callback onClose, std::unique_ptr<Sprite> panel,
                                   const std::string& closeButton) {
    isShowingExitAds = true;
    Layer& dialog = addScreenLayer(layer, kOpenName, 99);
    addBackdrop(dialog);
    dropIn(*dialog.add(std::move(panel)));

    Menu& menu = *dialog.add(std::make_unique<Menu>(), 1);
    menu.setName(kMenuName);
    auto ad = makeDialogButton(getAdImagePath(exitAdId()), onExitAdButton);
    // Measured while the ad is still at hand, since popUp takes the button over. The scale goes on
    // to popIn as the size to reach.
    const float adScale = scaleToFit(*ad, kAdRoom);
    popUp(menu, std::move(ad), kAdPlace, adScale);
    popUp(menu, makeDialogButton(closeButton, std::move(onClose), KirwaRes::Source::Named), kClosePlace)
        .setName(kCloseName);
    popUp(menu, makeDialogButton("internal/ButtonExit.png", onExitButton), kExitPlace);
    Button& install = popUp(menu, makeDialogButton("internal/ButtonInstall.png", onExitAdButton), kInstallPlace);
    addAdMark(install, {0, -34}, 0.8F);
}

void KirwaInternalAds::hideExitAds(Layer& layer) {
    Node* dialog = layer.childNamed(kOpenName);
    if (!dialog)
        return;
    // Cleared only when a dialog was found, so a call without one changes nothing.
    isShowingExitAds = false;
    // Renamed first, because the close call-back may well call this again.
    dialog->setName(kLeavingName);
    // Closing by other means, such as a key, thus runs the same call-back as a press. If a press
    // on the close button led here, its call-back runs a second time, and a nested call then finds
    // no layer named kOpenName and returns.
    static_cast<MenuItem*>(dialog->childNamed(kMenuName)->childNamed(kCloseName))->activate();

    // The menu moves as one child, so its buttons leave together with the panel. The layer waits
    // just as long as these actions last before it removes itself.
    for (const auto& child : dialog->children())
        child->run(child->tag() == kBackdropTag ? fadeOut(kFadeSeconds) : moveBy(kFadeSeconds, kAboveScreen));
    dialog->run(sequence(delay(kFadeSeconds), removeSelf()));
}

void KirwaInternalAds::onExitAdButton(MenuItem& /*button*/) {
    openAd(exitAdId());
}

void KirwaInternalAds::onExitButton(MenuItem& /*button*/) {
    GlobalVar::jniExitApp();
}

} // namespace game
