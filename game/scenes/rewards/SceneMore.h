#pragma once

#include "game/scenes/common/Screen.h"
#include "game/scenes/rewards/WebFrame.h"

namespace game {

/// The maker's brand page. Every link on it opens outside the game.
class SceneMore final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneMore>("SceneMore", kNoTag); }
    SceneMore();

    // What the web view calls.
    bool onWebViewShouldStartLoading(WebView& view, const std::string& address);
    void onWebViewDidFinishLoading(WebView& view, const std::string& address);
    void onWebViewDidFailLoading(WebView& /*view*/, const std::string& /*address*/) { frame_.showFailure(); }

private:
    /// The close button.
    void buttonSkipCallback();
    /// The reload button.
    void buttonHomeCallback();
    void onKeyPressed(Key /*key*/) override { buttonSkipCallback(); }

    void loader(float /*dt*/) { frame_.turnSpinner(); }
    void finish() { WebFrame::finish(); }

    std::string pageUrl;
    /// Tells a link from the brand page's own loading, whose redirects come before this is set and so stay inside.
    bool pageLoaded = false;
    WebFrame frame_;
};

} // namespace game
