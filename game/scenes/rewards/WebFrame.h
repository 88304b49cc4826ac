#pragma once

#include "engine/web/WebView.h"
#include "game/core/GlobalVar.h"
#include "game/scenes/common/Leaving.h"

#include <functional>

namespace game {

/// What the two web-page screens share: the header with its two buttons, the view, and the spinner that stands in for
/// a page until it is there.
class WebFrame {
public:
    /// Into a web page and out of it.
    static constexpr float kFadeSeconds = 0.25F;
    /// The way into a web page and out of it: a fade that is a little longer than the other screens'.
    static void leaveByPageFade(SceneMaker next) { leaveFor(next, kFadeSeconds); }

    /// What a screen does of its own.
    struct Handlers {
        MenuItem::Callback close;
        MenuItem::Callback reload;
        std::function<bool(WebView&, const std::string&)> shouldStart;
        std::function<void(WebView&, const std::string&)> didFinish;
        std::function<void(WebView&, const std::string&)> didFail;
    };

    /// The handlers of a page screen: its close and reload buttons, and its answers to the web view's calls.
    template <class Page>
    static Handlers handlersOf(Page& page, void (Page::*close)(), void (Page::*reload)()) {
        return {.close = [&page, close](MenuItem&) { (page.*close)(); },
                .reload = [&page, reload](MenuItem&) { (page.*reload)(); },
                .shouldStart = std::bind_front(&Page::onWebViewShouldStartLoading, &page),
                .didFinish = std::bind_front(&Page::onWebViewDidFinishLoading, &page),
                .didFail = std::bind_front(&Page::onWebViewDidFailLoading, &page)};
    }

    /// Adds the backdrop and the buttons, and starts loading `pageUrl`.
    WebFrame(Layer& screen, const std::string& pageUrl, Handlers handlers);

    /// Goes by the copy of the language that the screens before have made.
    static bool isEnglish() { return GlobalVar::language == LanguageId::English; }

    void addHeader(std::unique_ptr<Sprite> header);
    /// Also starts the timer that calls `tick` with its interval.
    void addSpinner(std::unique_ptr<Sprite> spinner, std::function<void(float)> tick);
    void turnSpinner();

    void showSpinner();
    void showPage();
    /// Blames the connection, unless the build has no address for the page: then there is nothing to wait for.
    void showFailure();

    /// Whether the press that closes the page has made its sound already.
    enum class CloseSound { Play, Made };
    /// The first steps of closing. False when they have been taken already.
    bool beginClosing(CloseSound sound = CloseSound::Play);
    /// Returns to the main menu.
    static void finish();

    WebView* webView = nullptr;

private:
    void addButtons(MenuItem::Callback close, MenuItem::Callback reload);

    Layer& screen_;
    const bool isPageSet_;
    Menu* menu_ = nullptr;
    Sprite* loadingSpinner = nullptr;
};

} // namespace game
