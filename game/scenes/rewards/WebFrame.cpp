/*
 * Gives a screen its web view, buttons, header and spinner, and swaps view and spinner so that one
 * stands in for the other. The nodes are handed to the screen, and the frame keeps plain pointers
 * to them. After construction the screen must call `addSpinner`, since the show methods use that
 * sprite unchecked. Closing takes two steps: `beginClosing` locks the menu and removes the view,
 * then `finish` unloads the pictures and leaves.
 */
#include "game/scenes/rewards/WebFrame.h"

#include "engine/app/Engine.h"
#include "engine/net/Url.h"
#include "game/core/VisibleRect.h"
#include "game/platform/KirwaAds.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {
namespace {

constexpr auto kAtlas = "SceneMore";
constexpr Vec2 kCloseButton{44, 726};
constexpr Vec2 kReloadButton{980, 726};
constexpr Vec2 kHeader{512, 698};
constexpr Vec2 kSpinner{512, 324};
constexpr float kViewHeight = 643;

constexpr int kHeaderZ = 4;
constexpr int kMenuZ = 5;
constexpr int kSpinnerZ = 10;

constexpr float kSpinnerInterval = 0.075F;
constexpr float kSpinnerStep = 30;

} // namespace

WebFrame::WebFrame(Layer& screen, const std::string& pageUrl, Handlers handlers)
    : screen_(screen), isPageSet_(isWebAddress(pageUrl)) {
    KirwaAds::hideBanner();
    KirwaRes::loadTexturePack(kAtlas);
    screen.add(std::make_unique<ColorLayer>(kWhite));
    // Without an address there is no page to come, so the garden of the screens beside the day takes its place.
    if (!isPageSet_)
        addPicture(screen, "BG.png", centred(kMiddle));
    addButtons(std::move(handlers.close), std::move(handlers.reload));

    webView = screen.add(
        std::make_unique<WebView>(Size{VisibleRect::getVisibleRect().width, kViewHeight}, Engine::get().http()));
    // With its middle at 321.5, half its height, the view reaches from 0 up to 643 and leaves the
    // strip above to the header and buttons.
    webView->setPosition(centred({kMiddle.x, kViewHeight / 2}));
    webView->setScalesPageToFit(true);
    webView->setVisible(false);
    webView->loadUrl(pageUrl);
    // The handlers go in after `loadUrl`, so nothing that call does at once can reach them while
    // the spinner they work with has yet to be added.
    webView->onShouldStartLoading = std::move(handlers.shouldStart);
    webView->onDidFinishLoading = std::move(handlers.didFinish);
    webView->onDidFailLoading = std::move(handlers.didFail);
    screen.listenToKeys();
}

void WebFrame::addButtons(MenuItem::Callback close, MenuItem::Callback reload) {
    menu_ = screen_.add(std::make_unique<Menu>(), kMenuZ);
    const auto addPulsing = [this](const char* picture, Vec2 position, MenuItem::Callback callback) {
        Button* button = menu_->add(KirwaRes::createButton(picture, std::move(callback), KirwaRes::PositionType::Center,
                                                           KirwaRes::Source::Named));
        button->setPosition(position);
        button->run(forever(sequence(scaleTo(1, 1), scaleTo(1, 0.8F))));
    };
    addPulsing("SceneMore/ButtonClose1.png", leftAnchored(kCloseButton), std::move(close));
    addPulsing("SceneMore/ButtonReload1.png", rightAnchored(kReloadButton), std::move(reload));
}

void WebFrame::addHeader(std::unique_ptr<Sprite> header) {
    screen_.add(std::move(header), kHeaderZ)->setPosition(centred(kHeader));
}

void WebFrame::addSpinner(std::unique_ptr<Sprite> spinner, std::function<void(float)> tick) {
    loadingSpinner = screen_.add(std::move(spinner), kSpinnerZ);
    loadingSpinner->setPosition(centred(kSpinner));
    screen_.startTimer(kSpinnerInterval, [tick = std::move(tick)] { tick(kSpinnerInterval); });
}

// Twelve steps of 30 make a full turn, about 0.9 seconds at the timer's interval. The exact
// comparison with 360 holds because multiples of 30 are exact as floats; a step that does not
// divide 360 would never hit it, and the angle would keep growing.
void WebFrame::turnSpinner() {
    const float rotation = loadingSpinner->rotation() + kSpinnerStep;
    loadingSpinner->setRotation(rotation == 360 ? 0 : rotation);
}

void WebFrame::showSpinner() {
    webView->setVisible(false);
    loadingSpinner->setVisible(true);
}

void WebFrame::showPage() {
    loadingSpinner->setVisible(false);
    webView->setVisible(true);
}

void WebFrame::showFailure() {
    if (!isPageSet_) {
        loadingSpinner->setVisible(false);
        // Nothing is to come, so taking the message away closes the page as Close would. The message's own button has
        // made the touch's sound. The message stands over any screen, so it asks whether this one is still there.
        GlobalVar::sayLinkIsNotSet([this, page = Watch<Layer>(&screen_)] {
            // The watch has to be asked first: the frame is a member of its screen, so once the
            // screen is gone `this` is gone too, and `beginClosing` must not be called.
            if (page.get() && beginClosing(CloseSound::Made))
                finish();
        });
        return;
    }
    // The menu stays enabled, so reload and close still work once the message is gone.
    showSpinner();
    Engine::get().showMessageBox("Connection Failed", "Could not connect to server.\nCheck your internet connection");
}

bool WebFrame::beginClosing(CloseSound sound) {
    // The menu's enabled state doubles as the mark that closing has begun. A second press gets
    // false, so the view is not removed twice and the caller does not run `finish` again.
    if (!menu_->isEnabled())
        return false;
    menu_->setEnabled(false);
    if (sound == CloseSound::Play)
        playTouchSound();
    webView->removeFromParent();
    return true;
}

void WebFrame::finish() {
    // Matches the load in the constructor.
    KirwaRes::unloadTexturePack(kAtlas);
    leaveByPageFade(SceneMenu::scene);
}

} // namespace game
