/*
 * Puts the main menu together from the room, the title, the buttons, the ads and the bonus notice,
 * and turns a choice into an Exit for which wayOut names the next scene. Touches that the layer
 * receives are offered to the title, the room and the more-games button in that order. The frozen
 * flag holds input back during short transitions, while a disabled button menu marks that the exit
 * dialog is open.
 */
#include "game/scenes/shell/menu/SceneMenu.h"

#include "game/ads/AdMark.h"
#include "game/ads/KirwaInternalAds.h"
#include "game/ads/NativeAds.h"
#include "game/platform/KirwaAds.h"
#include "game/scenes/activities/reception/Scene01Resepsionis.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/rewards/SceneMember.h"
#include "game/scenes/rewards/SceneMore.h"
#include "game/scenes/rewards/ScenePersetujuan.h"
#include "game/scenes/rewards/SceneTokoKirwa.h"
#include "game/scenes/rewards/shop/SceneStore.h"
#include "game/scenes/rewards/wheel/SceneWheelofFortune.h"
#include "game/scenes/shell/SceneExit.h"
#include "game/scenes/shell/SceneLoading.h"
#include "game/scenes/shell/menu/TestMode.h"

namespace game {
namespace {

constexpr Vec2 kListPlace{365, 290};
constexpr Vec2 kPlayPlace{580, 290};
constexpr Vec2 kPrizePlace{965, 50};
constexpr Vec2 kShopPlace{865, 50};
constexpr Vec2 kTestModePlace{112, 604};
// These three leave the top left corner to the house ads' side panel.
constexpr Vec2 kParentsPlace{225, 710};
constexpr Vec2 kMusicPlace{355, 710};
constexpr Vec2 kLanguagePlace{465, 710};

// The toggles' positions.
constexpr int kMusicOff = 1;
constexpr int kTestModeOn = 1;

// Lasts half a second and ends at scale 1, so repeating it does not change the button's size.
Action heartbeat() {
    return sequence(scaleTo(0.1F, 0.8F), scaleTo(0.1F, 1.2F), scaleTo(0.1F, 0.9F), scaleTo(0.1F, 1.1F),
                    scaleTo(0.1F, 1));
}

/// A button that looks the same while it is pressed.
std::unique_ptr<Button> makeStillButton(const std::string& picture) {
    // The normal and the pressed look each get a sprite of their own, made from the same picture.
    return std::make_unique<Button>(KirwaRes::createSprite(picture), KirwaRes::createSprite(picture));
}

} // namespace

SceneMenu::SceneMenu()
    : exits(*this, frozen,
            {.ways = wayOut,
             .closing = NativeAds::removeAds,
             // Another button, the side panel's too, can overtake the language button's way to the loading screen,
             // and the voices and the web pages go by this copy.
             .stopped = [] { GlobalVar::language = CustomVar::getBahasa(); }}) {
    CustomVar::_isIndonesia = NativeAds::isIndonesia();
    KirwaAds::hideBanner();
    GlobalVar::language = CustomVar::getBahasa();
    addButtons();
    addToggles();
    // The notice listens for touches itself and so bypasses onTouchBegan; its callback has to ask
    // acceptsTouches on its own. At 20 it lies above the title, which is at 15.
    notice_ = add(std::make_unique<DailyBonusNotice>([this] {
                      if (acceptsTouches())
                          ButtonPrizeCallback();
                  }),
                  20);
    listenToInput(*this);
    KirwaInternalAds::addSideAds(*this, {GlobalVar::winSize.width - 45, GlobalVar::winSize.height - 155}, 5,
                                 KirwaInternalAds::SideMode::Column,
                                 {.onMoreGamesButton = [this] { exits.leave(Exit::BrandPage); },
                                  .onShopButton = [this] { exits.leave(Exit::WebStore); }});
    playOpening();
}

std::optional<Way> SceneMenu::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Members:
        return Way{SceneMember::scene};
    case Exit::Play:
        return Way{Scene01Resepsionis::scene};
    case Exit::ForParents:
        return Way{ScenePersetujuan::scene};
    case Exit::Wheel:
        return Way{SceneWheelofFortune::scene};
    case Exit::Shop:
        return Way{SceneStore::scene};
    case Exit::Quit:
        return Way{SceneExit::scene};
    case Exit::MoreGames:
        return Way{SceneMore::scene};
    case Exit::Reload:
        return Way{SceneLoading::scene};
    case Exit::BrandPage:
        // Opens the same scene as MoreGames, but leaves by the page fade, as the side panel's
        // other exit does.
        return Way{SceneMore::scene, WebFrame::leaveByPageFade};
    case Exit::WebStore:
        return Way{SceneTokoKirwa::scene, WebFrame::leaveByPageFade};
    }
    return std::nullopt;
}

void SceneMenu::addButtons() {
    const auto button = [this](const std::string& picture, Vec2 position, void (SceneMenu::*callback)()) {
        return addButton(*buttonMenu, picture, position, [this, callback] { (this->*callback)(); });
    };
    listButton_ = button("SceneMenu/ButtonList1.png", centred(kListPlace), &SceneMenu::ButtonListCallback);
    playButton_ = button("SceneMenu/ButtonPlay1.png", centred(kPlayPlace), &SceneMenu::ButtonPlayCallback);
    prizeButton_ = button("SceneMenu/ButtonPrize1.png", rightAnchored(kPrizePlace), &SceneMenu::ButtonPrizeCallback);
    parentsButton_ =
        button("SceneMenu/ButtonSettings1.png", leftAnchored(kParentsPlace), &SceneMenu::ButtonForParentsCallback);
    shopButton_ = button("ButtonShop1.png", rightAnchored(kShopPlace), &SceneMenu::ButtonShopCallback);
    languageButton_ =
        button(inLanguage("SceneMenu/ButtonLang_ID.png"), leftAnchored(kLanguagePlace), &SceneMenu::ButtonLangCallback);

    addAdMark(*shopButton_, {0, 32});
}

void SceneMenu::addToggles() {
    // The order of the two faces matters: the first is index 0, music on, and the second is
    // kMusicOff. The callback reads the index by that rule.
    musicToggle_ = buttonMenu->add(std::make_unique<Toggle>(makeButton("SceneMenu/ButtonUnmute1.png"),
                                                            makeButton("SceneMenu/ButtonMute1.png"),
                                                            [this](MenuItem&) { ButtonAudioMutCallback(); }));
    musicToggle_->setPosition(leftAnchored(kMusicPlace));
    if (!KirwaAudio::isMusicEnabled())
        musicToggle_->setSelectedIndex(kMusicOff);

    testModeToggle_ = buttonMenu->add(std::make_unique<Toggle>(makeStillButton("ButtonTestMode1.png"),
                                                               makeStillButton("ButtonTestMode2.png"),
                                                               [this](MenuItem&) { ButtonTestModeCallback(); }));
    testModeToggle_->setPosition(leftAnchored(kTestModePlace));
    if (isTestMode())
        testModeToggle_->setSelectedIndex(kTestModeOn);
    // Hidden and disabled as well, so that an invisible toggle cannot be pressed.
    testModeToggle_->setVisible(false);
    testModeToggle_->setEnabled(false);
}

void SceneMenu::playOpening() {
    frozen = true;
    KirwaAds::showInterstitial(false);
    CustomVar::selectedApp = -1;

    counter_.popIn();
    for (Node* button : std::initializer_list<Node*>{shopButton_, parentsButton_, prizeButton_, languageButton_,
                                                     musicToggle_, listButton_})
        popIn(*button);
    popIn(*playButton_, 0.7F);
    moreGames_.open();
    title_.dropIn();
    // Called directly, so frozen is raised only while this method runs and the menu takes input
    // while its parts still pop in.
    afterOpening();
}

void SceneMenu::afterOpening() {
    unfreeze();
    title_.startBobbing();
    // Both loops last 3.5 seconds, with the beat after 2 seconds here and after 3 on the play
    // button. They therefore keep beating one second apart.
    listButton_->run(forever(sequence(delay(2), heartbeat(), delay(1))));
    playButton_->run(forever(sequence(delay(3), heartbeat())));
    // As an action, so that the voice waits until the screen runs.
    run(call([this] { title_.playAnimTitle(); }));
    nursery_.startIntro();
}

void SceneMenu::ButtonLangCallback() {
    if (frozen)
        return;
    playTouchSound();
    // Decoding starts now and uses the 0.45 seconds of the button's animation below.
    SceneLoading::prepare();
    // Refreshed so that the switch starts from the saved language: if Indonesian is saved, English
    // is saved next. The loading screen copies the new setting when it opens, and the stopped
    // handler in the constructor does so if another exit gets in first.
    GlobalVar::language = CustomVar::getBahasa();
    if (GlobalVar::language == LanguageId::Indonesian)
        CustomVar::setBahasa(LanguageId::English);
    else if (GlobalVar::language == LanguageId::English)
        CustomVar::setBahasa(LanguageId::Indonesian);
    languageButton_->run(sequence(scaleTo(0.15F, 0.9F), delay(0.15F), backOut(scaleTo(0.15F, 1)),
                                  call([this] { exits.closeFor(Exit::Reload); })));
}

void SceneMenu::ButtonAudioMutCallback() {
    playTouchSound();
    // Reads the position that the toggle has just switched to, not the one before the press.
    const bool on = musicToggle_->selectedIndex() != kMusicOff;
    KirwaAudio::setMusicEnabled(on);
    if (on)
        KirwaAudio::playMainTheme();
    else
        KirwaAudio::stopBackgroundMusic();
}

void SceneMenu::ButtonTestModeCallback() {
    playTouchSound();
    setTestMode(testModeToggle_->selectedIndex() == kTestModeOn);
    // Comes after the mode is set, so that the counter is redrawn under the new mode.
    counter_.showBalance();
}

bool SceneMenu::onTouchBegan(Vec2 point) {
    if (!acceptsTouches())
        return false;
    // The order decides who gets the touch. A visible notice swallows it, so nothing in the room
    // reacts behind the dimming; otherwise the title comes before the room, and the first to react
    // ends the search.
    if (notice_->isVisible() || title_.touch(point) || nursery_.touch(point))
        return true;
    if (moreGames_.holds(point))
        openMoreGames();
    // Claims the touch even when nothing was hit.
    return true;
}

void SceneMenu::openMoreGames() {
    // Raised before the squeeze, so that no second touch comes in until the exit is taken.
    frozen = true;
    playTouchSound();
    moreGames_.press([this] { exits.closeFor(Exit::MoreGames); });
}

void SceneMenu::onKeyPressed(Key key) {
    if (key != Key::Back)
        return;
    // The disabled menu means that the dialog is open, and the key then closes it. Otherwise the
    // dialog opens only if its ad has been loaded; without one the key does nothing.
    if (!buttonMenu->isEnabled())
        closeExitDialog();
    else if (KirwaInternalAds::isAdLoaded(KirwaInternalAds::exitAdId()))
        openExitDialog();
}

void SceneMenu::openExitDialog() {
    frozen = true;
    // Stays disabled for as long as the dialog is open, while frozen is lifted after half a
    // second. onKeyPressed relies on this to tell the two states apart.
    buttonMenu->setEnabled(false);
    playTouchSound();
    KirwaInternalAds::setSideAdsVisible(*this, false);
    KirwaInternalAds::showExitAds(
        *this, [this](MenuItem&) { closeExitDialog(); }, "BoxDialog.png", "ButtonClose1.png");
    after(*this, 0.5F, [this] { unfreeze(); });
}

void SceneMenu::closeExitDialog() {
    // The menu remains disabled for half a second after closing, so another press of the back key
    // in that time leads here again. The check turns it away once the dialog no longer counts as
    // shown.
    if (!KirwaInternalAds::isShowingExitAds)
        return;
    playTouchSound();
    KirwaInternalAds::setSideAdsVisible(*this, true);
    KirwaInternalAds::hideExitAds(*this);
    frozen = true;
    // The buttons come back only after the pause, so a quick second tap on the close button does
    // not press what lay beneath it.
    after(*this, 0.5F, [this] {
        unfreeze();
        buttonMenu->setEnabled(true);
    });
}

} // namespace game
