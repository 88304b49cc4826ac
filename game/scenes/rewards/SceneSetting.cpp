/*
 * Lays out a settings screen with a bar of six outside links, a sticker offer and a version label.
 * The constructor puts the pieces at their resting places first; `playOpening` then displaces the
 * bar and the links and moves them back, so it has to come after them. The link presses go through
 * static callbacks that need no screen state, while Home leaves through `exits`.
 */
#include "game/scenes/rewards/SceneSetting.h"

#include "game/ads/AdMark.h"
#include "game/platform/Settings.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

constexpr float kBarY = 704;
// How far to the right the bar and links start. The shift and the move back must use the same
// vector, or the pieces would not end where they were laid out.
constexpr Vec2 kSlide{500, 0};
/// The font runs wide: at its full size the longest captions would run into their neighbours.
constexpr float kCaptionScale = 0.76F;

/// The sticker offer keeps to the room between the left edge and the panel.
Vec2 halfCentred(Vec2 place) {
    // Moves a layout point right by half of `relativeSize.x`: with 100 there, x 244 becomes 294.
    return place + Vec2{GlobalVar::relativeSize.x / 2, 0};
}

/// On a screen narrower than the layout, the links come so far left that Home has to give way.
Vec2 homePlace() {
    // Home stays at 75 as long as the right-anchored 115 lands at 75 or beyond; if it lands at 40,
    // Home moves to 40.
    return {std::min(75.0F, rightAnchored({115, 0}).x), 705};
}

} // namespace

SceneSetting::SceneSetting() : exits(*this, frozen, {.ways = wayOut, .onlyOwnActions = true}) {
    GlobalVar::language = CustomVar::getBahasa();
    addPicture(*this, "BG.png", centred(kMiddle));
    const Sprite* panel = addPicture(*this, "SceneSetting/PanelSettings.png", centred({512, 314}));
    addButton(*buttonMenu, "ButtonHome1.png", homePlace(), [this] { ButtonHomeCallback(); });
    addLinks();
    addStickerOffer();
    addVersion(*panel);
    listenToInput(*this);
    playOpening();
}

std::optional<Way> SceneSetting::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Menu:
        return Way{SceneMenu::scene};
    }
    return std::nullopt;
}

void SceneSetting::addLinks() {
    struct Link {
        const char* picture;
        float x;
        const char* caption;
        void (*callback)();
    };
    constexpr std::array kLinks{
        Link{"SceneSetting/ButtonRate1.png", 215, "Rate Us", ButtonRateCallback},
        Link{"SceneSetting/ButtonMail1.png", 355, "Email Us", ButtonMailCallback},
        Link{"SceneSetting/ButtonMore1.png", 495, "Our Apps", ButtonMoreCallback},
        Link{"SceneSetting/ButtonFB1.png", 635, "Our Facebook", ButtonFBCallback},
        Link{"SceneSetting/ButtonTwitter1.png", 776, "Our Twitter", ButtonTwitterCallback},
        Link{"SceneSetting/ButtonWeb1.png", 917, "Our Website", ButtonWebCallback},
    };

    linkBar_ = addPicture(*this, "SceneSetting/PanelButton.png", rightAnchored({587, kBarY}));
    for (const Link& link : kLinks) {
        Button* button = addButton(*buttonMenu, link.picture, rightAnchored({link.x, kBarY}), link.callback);
        auto caption = std::make_unique<Label>(link.caption, TextStyle{.font = kFont, .size = 30, .outline = 2});
        // The caption is a child of its button, so it slides along with it in the opening.
        GlobalVar::addChildFromParent(std::move(caption), *button, 0, -70)->setScale(kCaptionScale);
        // The order of this list sets the order in which the opening brings the links to rest.
        links_.push_back(button);
    }
}

void SceneSetting::addStickerOffer() {
    stickerText_ = addPicture(*this, inLanguage("SceneSetting/TeksSticker_ID.png"), halfCentred({244, 369}));
    stickerButton_ = addButton(*buttonMenu, inLanguage("SceneSetting/ButtonGetSticker1_ID.png"), halfCentred({241, 80}),
                               ButtonGetStickerCallback);
    addAdMark(*stickerButton_, {-80, 30});
}

void SceneSetting::addVersion(const Sprite& panel) {
    const TextStyle style{.font = kFont, .size = 20, .align = Align::Right, .outline = 3};
    Label* version = add(std::make_unique<Label>(fmt::format("v{}", GlobalVar::jniGetVersion()), style));
    // Pinned by its right edge, so a longer version text grows to the left and keeps its margin of
    // 20.
    version->setAnchor({1, 0.5F});
    version->setPosition({GlobalVar::winSize.width - 20, panel.size().height - 30});
}

void SceneSetting::playOpening() {
    KirwaAudio::playMainTheme();
    frozen = true;
    linkBar_->shift(kSlide);
    linkBar_->run(moveBy(0.5F, -kSlide));
    // The distance is the same for all, but the time grows: the first link takes 0.6 seconds and
    // the sixth about 1.1, so they settle one after another, starting with the leftmost.
    for (float seconds = 0.6F; Button * link : links_) {
        link->shift(kSlide);
        link->run(backOut(moveBy(seconds, -kSlide)));
        seconds += 0.1F;
    }
    popIn(*stickerText_, 0.5F);
    popIn(*stickerButton_, 1);
    afterOpening();
}

void SceneSetting::openLink(void (*open)()) {
    playTouchSound();
    open();
}

void SceneSetting::ButtonWebCallback() {
    // The lambda captures nothing, so it converts to the plain function pointer that `openLink`
    // takes.
    openLink([] { GlobalVar::jniShowUrl(settings().webSite); });
}

void SceneSetting::ButtonGetStickerCallback() {
    playTouchSound();
    // Without a pack name the address would end in a bare slash, so a message takes its place.
    if (settings().stickerPack.empty())
        GlobalVar::sayLinkIsNotSet();
    else
        GlobalVar::jniShowUrl(settings().stickerServer + "/S/sticker/" + settings().stickerPack);
}

} // namespace game
