/*
 * Shows a web page inside the shared frame and uses `pageLoaded` to tell the page's own loading
 * from a followed link. While the flag is false, loads stay behind the spinner; the finished page
 * sets it, and the next address goes to `jniShowUrl` while the screen is started afresh without a
 * fade.
 */
#include "game/scenes/rewards/SceneMore.h"

#include "game/platform/Settings.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"

namespace game {

SceneMore::SceneMore()
    : pageUrl(settings().brandServer + "/brand/tobrikandfriends" + (WebFrame::isEnglish() ? "?lang=en" : "")),
      frame_(*this, pageUrl,
             WebFrame::handlersOf(*this, &SceneMore::buttonSkipCallback, &SceneMore::buttonHomeCallback)) {
    frame_.addHeader(
        KirwaRes::createSprite(WebFrame::isEnglish() ? "SceneMore/ENHeader.png" : "SceneMore/IDHeader.png"));
    auto spinner = KirwaRes::createSprite("SceneMore/loading.png");
    spinner->setScale(0.5F);
    frame_.addSpinner(std::move(spinner), std::bind_front(&SceneMore::loader, this));
}

void SceneMore::buttonSkipCallback() {
    if (frame_.beginClosing())
        finish();
}

void SceneMore::buttonHomeCallback() {
    // Must come before `loadUrl`: with the flag still set, the reload itself would count as a link
    // and open outside.
    pageLoaded = false;
    playTouchSound();
    frame_.webView->loadUrl(pageUrl);
}

bool SceneMore::onWebViewShouldStartLoading(WebView& /*view*/, const std::string& address) {
    if (pageLoaded) {
        GlobalVar::jniShowUrl(address);
        pageLoaded = false;
        leaveFor(scene, 0);
    } else {
        frame_.showSpinner();
    }
    return true;
}

void SceneMore::onWebViewDidFinishLoading(WebView& /*view*/, const std::string& /*address*/) {
    frame_.showPage();
    pageLoaded = true;
}

} // namespace game
