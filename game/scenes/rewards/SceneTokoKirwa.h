#pragma once

#include "game/scenes/common/Screen.h"
#include "game/scenes/rewards/WebFrame.h"

namespace game {

/// The maker's web store (toko: shop). Its own pages stay inside the view, and any other opens outside the game.
class SceneTokoKirwa final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneTokoKirwa>("SceneTokoKirwa", kNoTag); }
    SceneTokoKirwa();

    // What the web view calls.
    bool onWebViewShouldStartLoading(WebView& view, const std::string& address);
    void onWebViewDidFinishLoading(WebView& /*view*/, const std::string& /*address*/) { frame_.showPage(); }
    void onWebViewDidFailLoading(WebView& /*view*/, const std::string& /*address*/) { frame_.showFailure(); }

private:
    void buttonCloseCallback();
    void buttonRefreshCallback();
    void onKeyPressed(Key key) override;

    void loader(float /*dt*/) { frame_.turnSpinner(); }
    void finish() { WebFrame::finish(); }

    std::string pageUrl;
    WebFrame frame_;
};

} // namespace game
