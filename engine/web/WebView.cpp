/*
 * Moves a view from page to page and shows a scrolled window onto the current one. Requests only
 * fill `navigation_`; the per-frame `update` asks the call-back, creates the load, polls it and
 * lets `arrive` swap page, history and offset together. Touches and the wheel change `scrolled_`
 * through `scrollTo`, and `draw` turns that offset into strips of texture. After a failure `page_`
 * is null, so code that reads its answer depends on a check made before.
 */
#include "engine/web/WebView.h"

#include "engine/net/Url.h"
#include "engine/scene/Workshop.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr int kMostRedirects = 10;
/// A finger that strays farther than this is dragging, not tapping.
constexpr float kTapSlack = 12;
constexpr float kUnitsPerNotch = 90;
/// A flick loses two thirds of its speed in this time, and ends at the slowest speed.
constexpr float kGlideSeconds = 0.3F;
// Units a second. `onTouchBegan` takes ten times this, 300, as the mark of a page in real motion.
constexpr float kSlowestGlide = 30;
/// A page is too tall for one texture, so it is drawn in strips of this many rows. Only the strips in view are kept, so
/// narrow ones keep little of the page beyond the view.
constexpr int kStripRows = 64;

} // namespace

WebView::WebView(Size size, HttpClient& http) : http_(http) {
    setSize(size);
    setAnchor({0.5F, 0.5F});
    // `update` drives both navigation and gliding, so without this no page would ever load.
    setUpdating(true);
    listenToTouches();
}

// Replacing the whole navigation also destroys a load under way and sets the redirects back to
// zero.
void WebView::loadUrl(std::string address) {
    navigation_ = Navigation{.address = std::move(address)};
}

/// Where in the history the view is, or is already on its way back to.
std::size_t WebView::place() const {
    // A second `goBack` before the first has arrived therefore goes one further: with three visits
    // the first aims at index 1, the next at 0.
    if (navigation_ && navigation_->backTo)
        return *navigation_->backTo;
    return history_.empty() ? 0 : history_.size() - 1;
}

void WebView::goBack() {
    if (canGoBack())
        navigation_ = Navigation{.address = history_[place() - 1].address, .backTo = place() - 1};
}

void WebView::update(float seconds) {
    glide(seconds);
    // One step a frame: a navigation without a load is asked about first, and its load advances
    // from the next frame on.
    if (navigation_)
        navigation_->load ? advanceLoad() : start();
}

void WebView::start() {
    // Comes before the call-back, so a bad address or the eleventh redirect fails without being
    // asked about.
    if (!isWebAddress(navigation_->address) || navigation_->redirects > kMostRedirects)
        return arrive(nullptr);
    // Set aside, because the call-back may ask for another page, which then wins.
    Navigation asked = *std::exchange(navigation_, std::nullopt);
    if ((onShouldStartLoading && !onShouldStartLoading(*this, asked.address)) || navigation_)
        return;
    // A viewport 1440 pixels high for a design height of 720 gives 2 pixels a unit.
    const Display& display = Workshop::current().display();
    asked.load = std::make_unique<web::PageLoad>(
        web::Order{.url = asked.address,
                   .view = size(),
                   .pixelsPerUnit = display.viewport().height / display.designSize().height,
                   .scalesToFit = scalesToFit_},
        http_);
    navigation_ = std::move(asked);
}

void WebView::advanceLoad() {
    using enum web::PageLoad::State;
    switch (navigation_->load->advance()) {
    case Busy:
        break;
    case Redirected:
        // The address is read before its load is dropped. Without a load, the next frame goes
        // through `start` again, so the new address is asked about too; `backTo` is kept.
        navigation_->address = navigation_->load->redirect();
        navigation_->load.reset();
        ++navigation_->redirects;
        break;
    case Failed:
        arrive(nullptr);
        break;
    case Done:
        arrive(navigation_->load->takePage());
        break;
    }
}

// The order matters: the old offset goes into the old visit before the history changes, the new
// page is in place before `scrollTo` measures it, and the call-back comes last, when everything
// agrees.
void WebView::arrive(std::unique_ptr<web::Rendering> page) {
    const Navigation ended = *std::exchange(navigation_, std::nullopt);
    if (!history_.empty())
        history_.back().scrolled = scrolled_;
    // Going back drops the visits after the target: from A, B, C, going back to index 0 leaves A.
    // Loading the address on show again reuses its visit.
    if (ended.backTo)
        history_.resize(*ended.backTo + 1);
    else if (history_.empty() || history_.back().address != ended.address)
        history_.emplace_back();
    // Also needed for a visit gone back to, as a redirect may have changed its address.
    history_.back().address = ended.address;

    page_ = std::move(page);
    strips_.clear();
    drag_.reset();
    speed_ = 0;
    scrollTo(ended.backTo ? history_.back().scrolled : 0);
    if (page_ && !ended.backTo)
        scrollToAnchorOf(ended.address);
    if (const auto& tell = page_ ? onDidFinishLoading : onDidFailLoading)
        tell(*this, ended.address);
}

// Needs a page. A drag vouches for one, as it only starts over a page and `arrive` drops it.
void WebView::followLinkAt(Vec2 local) {
    // Touches count up from the view's bottom, the page down from its top: in a view 400 high,
    // scrolled by 100, a tap at 390 lands at 110.
    const Vec2 onPage{local.x, scrolled_ + size().height - local.y};
    // Where links overlap, the last is painted on top.
    const auto& links = page_->answer()->links;
    const auto link =
        std::find_if(links.rbegin(), links.rend(), [&](const web::Area& area) { return area.box.contains(onPage); });
    if (link == links.rend())
        return;
    // A link within the page on show scrolls at once, with no load, call-back or visit.
    if (link->name.starts_with(withoutFragment(history_.back().address) + '#'))
        scrollToAnchorOf(link->name);
    else
        loadUrl(link->name);
}

/// An address that names no place on the page leads to its top.
void WebView::scrollToAnchorOf(const std::string& address) {
    const auto& anchors = page_->answer()->anchors;
    // Anchor names begin with '#', so an address without a fragment matches none.
    const auto anchor = std::ranges::find(anchors, address.substr(withoutFragment(address).size()), &web::Area::name);
    scrollTo(anchor == anchors.end() ? 0 : anchor->box.y);
}

bool WebView::holds(Vec2 point) const {
    return page_ && Rect{0, 0, size().width, size().height}.contains(toScreen().undo(point));
}

bool WebView::onTouchBegan(Vec2 point) {
    if (!holds(point))
        return false;
    // A finger that catches a gliding page means to stop it, not to follow a link.
    drag_ = Drag{toScreen().undo(point), scrolled_, scrolled_, std::abs(speed_) > 10 * kSlowestGlide};
    speed_ = 0;
    return true;
}

void WebView::onTouchMoved(Vec2 point) {
    if (!drag_)
        return;
    const Vec2 way = toScreen().undo(point) - drag_->start;
    // Once set this stays set, so a finger that returns to its start is still no tap.
    drag_->moved |= std::hypot(way.x, way.y) > kTapSlack;
    if (drag_->moved)
        scrollTo(drag_->scrolledAtStart + way.y);
}

void WebView::onTouchEnded(Vec2 point) {
    onTouchMoved(point);
    if (const auto drag = std::exchange(drag_, std::nullopt); drag && !drag->moved)
        followLinkAt(drag->start);
}

bool WebView::onWheel(Vec2 point, float notches) {
    if (!holds(point))
        return false;
    speed_ = 0;
    scrollTo(scrolled_ - notches * kUnitsPerNotch);
    return true;
}

void WebView::glide(float seconds) {
    if (drag_) {
        // Averaging evens out jerky frames: from rest, 10 units in 0.02 seconds is 500, halved to
        // 250. A finger held still halves the speed each frame, so a pause before letting go
        // leaves little flick.
        speed_ = std::midpoint(speed_, (scrolled_ - std::exchange(drag_->scrolledLastFrame, scrolled_)) / seconds);
    } else if (std::abs(speed_) > kSlowestGlide) {
        const float target = scrolled_ + speed_ * seconds;
        scrollTo(target);
        // An offset other than the target means that `scrollTo` met an end of the page, which
        // stops the glide.
        speed_ = scrolled_ == target ? speed_ * std::exp(-seconds / kGlideSeconds) : 0;
    }
}

float WebView::pixelsPerUnit() const {
    return static_cast<float>(page_->answer()->pixelWidth) / size().width;
}

float WebView::pageHeight() const {
    return page_ ? static_cast<float>(page_->answer()->pixelHeight) / pixelsPerUnit() : 0;
}

void WebView::scrollTo(float offset) {
    // The upper limit is negative for a page shorter than the view, or for none. Taking the
    // maximum last turns that into 0.
    scrolled_ = std::max(0.0F, std::min(offset, pageHeight() - size().height));
}

void WebView::draw(Display& display, const Appearance& own) {
    if (!page_)
        return;
    // Whole pixels keep the letters sharp.
    const float unit = 1 / pixelsPerUnit();
    const int topRow = static_cast<int>(scrolled_ / unit);
    // The extra row makes up for the fraction that the cast cuts off.
    const int endRow = std::min(topRow + static_cast<int>(size().height / unit) + 1, page_->answer()->pixelHeight);
    auto before = std::exchange(strips_, {});
    display.pushClip(own.toScreen.boxAround({0, 0, size().width, size().height}));
    for (int number = topRow / kStripRows; number * kStripRows < endRow; ++number) {
        // Strips still in view are carried over, and the rest go with `before`. Rows 100 to 300
        // need strips 1 to 4.
        FrameRef& strip = strips_[number] = before[number];
        if (!strip)
            strip = Workshop::current().frames().fromImage(page_->rows(number * kStripRows, kStripRows), "page");
        // Frames are placed by their middle. With 100 rows scrolled off, strip 1 has its middle at
        // 64 - 100 + 32 = -4, just above the view's top.
        const float middleRow = static_cast<float>(number * kStripRows - topRow) + strip->size.height / 2;
        const Transform placed{{unit, 0}, {0, unit}, {size().width / 2, size().height - middleRow * unit}};
        display.draw(strip->quad(own.toScreen * placed, own.color));
    }
    drawScrollBar(display, own);
    display.popClip();
}

void WebView::drawScrollBar(Display& display, const Appearance& own) const {
    constexpr float kWidth = 6;
    constexpr float kShortest = 40;
    const float hidden = pageHeight() - size().height;
    if (hidden < 1)
        return;
    // The bar is to the view as the view is to the page: 400 units of 1600 give a bar of 100.
    const float length = std::max(kShortest, size().height * size().height / pageHeight());
    const float bottom = (size().height - length) * (1 - scrolled_ / hidden);
    display.draw(Quad::of({size().width - kWidth - 3, bottom, kWidth, length}, own.toScreen, {0, 0, 0, 80}));
}

void WebView::describe(Sight& sight) const {
    if (page_)
        sight.text = page_->answer()->title;
}

} // namespace engine
