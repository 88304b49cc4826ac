#pragma once

#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"
#include "engine/web/PageLoad.h"

namespace engine {

/// Shows web pages, anchored at its centre: text, pictures and style sheets, but no scripts, and nothing that is not
/// http or https. A drag or the mouse wheel scrolls, and a tap follows a link. The call-backs come from the view's
/// per-frame step, never from within a call, so they end when the view is removed or its scene is replaced.
class WebView final : public Node {
public:
    /// Asked before every navigation, a redirect too. False leaves the view on its page.
    std::function<bool(WebView& view, const std::string& address)> onShouldStartLoading;
    std::function<void(WebView& view, const std::string& address)> onDidFinishLoading;
    std::function<void(WebView& view, const std::string& address)> onDidFailLoading;

    /// The pages come through `http`.
    WebView(Size size, HttpClient& http);

    /// Shrinks a page that is wider than the view, from the next page on.
    void setScalesPageToFit(bool scales) { scalesToFit_ = scales; }
    /// Takes the place of any navigation under way. What is no web address fails without being asked about.
    void loadUrl(std::string address);
    bool canGoBack() const { return place() > 0; }
    /// Loads the page before, and scrolls to where it was left.
    void goBack();

    bool hasPage() const { return page_ != nullptr; }
    bool isLoading() const { return navigation_.has_value(); }
    /// How far the page's top lies above the view's.
    float scrolled() const { return scrolled_; }

protected:
    void update(float seconds) override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    bool onWheel(Vec2 point, float notches) override;
    void draw(Display& display, const Appearance& own) override;
    /// The page's title.
    void describe(Sight& sight) const override;

private:
    struct Visit {
        std::string address;
        float scrolled = 0;
    };
    struct Navigation {
        std::string address;
        /// The visit that it goes back to.
        std::optional<std::size_t> backTo;
        int redirects = 0;
        /// Null until the call-back has allowed it.
        std::unique_ptr<web::PageLoad> load;
    };
    struct Drag {
        Vec2 start;
        float scrolledAtStart = 0;
        float scrolledLastFrame = 0;
        bool moved = false;
    };

    std::size_t place() const;
    void start();
    void advanceLoad();
    /// Ends the navigation on a page, or with null in failure. Both count as a visit.
    void arrive(std::unique_ptr<web::Rendering> page);
    void followLinkAt(Vec2 local);
    void scrollToAnchorOf(const std::string& address);

    bool holds(Vec2 point) const;
    float pixelsPerUnit() const;
    float pageHeight() const;
    void scrollTo(float offset);
    void glide(float seconds);
    void drawScrollBar(Display& display, const Appearance& own) const;

    HttpClient& http_;
    bool scalesToFit_ = false;
    std::optional<Navigation> navigation_;
    /// The last is the one on show.
    std::vector<Visit> history_;
    std::unique_ptr<web::Rendering> page_;
    /// The strips of the page that were last drawn, by their number from the top.
    std::map<int, FrameRef> strips_;
    float scrolled_ = 0;
    /// Design units a second, which a flick leaves behind.
    float speed_ = 0;
    std::optional<Drag> drag_;
};

} // namespace engine
