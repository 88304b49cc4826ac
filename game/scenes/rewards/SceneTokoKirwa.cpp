/*
 * Shows a store page in the shared frame and sorts the addresses that the view asks for: those on
 * the maker's domain load inside, behind the spinner, and the others go to `jniShowUrl` and are
 * refused to the view. The view's finish and failure calls then go on to `frame_`, which shows the
 * page or the failure.
 */
#include "game/scenes/rewards/SceneTokoKirwa.h"

#include "engine/net/Url.h"
#include "game/platform/Settings.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"

namespace game {

SceneTokoKirwa::SceneTokoKirwa()
    : pageUrl(settings().webStoreServer + "/" + GlobalVar::jniGetPackageName() + "/android"),
      frame_(
          *this, pageUrl,
          WebFrame::handlersOf(*this, &SceneTokoKirwa::buttonCloseCallback, &SceneTokoKirwa::buttonRefreshCallback)) {
    const char* header = WebFrame::isEnglish() ? "internal/store/EN_HeaderStore.png" : "internal/store/HeaderStore.png";
    frame_.addHeader(KirwaRes::createSprite(header, KirwaRes::Source::PlainFile));
    auto spinner = KirwaRes::createSprite("internal/store/LoadingSpin.png", KirwaRes::Source::PlainFile);
    spinner->setColor({128, 128, 128});
    frame_.addSpinner(std::move(spinner), std::bind_front(&SceneTokoKirwa::loader, this));
}

void SceneTokoKirwa::buttonCloseCallback() {
    if (frame_.beginClosing())
        finish();
}

void SceneTokoKirwa::buttonRefreshCallback() {
    playTouchSound();
    // Reloading replaces the whole screen with a new one, whose constructor loads the page again;
    // the old view goes first.
    frame_.webView->removeFromParent();
    leaveFor(scene, 0);
}

void SceneTokoKirwa::onKeyPressed(Key /*key*/) {
    // The key steps back through the view's history first and closes the screen once there is
    // nothing to go back to.
    if (frame_.webView->canGoBack())
        frame_.webView->goBack();
    else
        buttonCloseCallback();
}

bool SceneTokoKirwa::onWebViewShouldStartLoading(WebView& view, const std::string& address) {
    if (isOnDomain(address, settings().makerDomain)) {
        frame_.showSpinner();
        return true;
    }
    GlobalVar::jniShowUrl(address);
    // When a link of the store has redirected here, the spinner has taken the page's place already.
    if (view.hasPage())
        frame_.showPage();
    return false;
}

} // namespace game
