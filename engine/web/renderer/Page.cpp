/*
 * Turns one order's HTML into a layout, a list of links and anchors, and pixels, by answering the
 * calls that litehtml makes while it parses, lays out and draws. Resources are looked up in the
 * order alone; a lacking one reads as empty and is noted in `wanted_` if another round may fetch
 * it. `layOut` has to succeed before `describe` and `paint`, which use its zoom and painted size.
 * Three measures meet here: the library's page pixels, design units, which are those times
 * `zoom_`, and the pixels of `painted_`.
 */
#include "engine/web/renderer/Page.h"

#include "engine/net/Url.h"
#include "engine/web/renderer/DefaultStyle.h"

#include <cmath>
#include <regex>

namespace engine::web {
namespace {

// `collectAreas` calls itself once for each level, as the library does in its own walks, so depth
// costs stack.
constexpr int kDeepestNesting = 200;
constexpr float kSmallestZoom = 0.25F;
/// A long page is painted less finely rather than with more pixels than this.
constexpr float kMostPixels = 24e6;
constexpr std::size_t kMostAreas = 10'000;

// With `levels` at 0 a single child is already too deep. The search turns back there, so its own
// recursion stays bounded however deep the page is.
bool isDeeperThan(int levels, const litehtml::element& element) {
    for (std::size_t child = 0; child < element.get_children_count(); ++child)
        if (levels == 0 || isDeeperThan(levels - 1, *element.get_child(static_cast<int>(child))))
            return true;
    return false;
}

/// Rewords two common things that the layout library gets wrong. It takes flexible boxes and grids for running text,
/// where plain blocks are much nearer the mark, and a weight given as a number for a light one.
std::string reworded(std::string_view text) {
    // `display: inline-flex` becomes `display: inline-block`, and `font-weight: 700` becomes
    // `font-weight: bold`, while 500 stays as it is.
    static const std::regex kNewerBox(R"((display ?: ?(inline-)?)(flex|grid)\b)");
    static const std::regex kHeavyWeight("(font-weight ?: ?)[6-9]00");
    return std::regex_replace(std::regex_replace(std::string(text), kNewerBox, "$1block"), kHeavyWeight, "$1bold");
}

} // namespace

// The order is kept by reference and has to outlive the page.
Page::Page(const Order& order) : order_(order) {
    context_.load_master_stylesheet(kDefaultStyle);
    // Parsing already calls back into this object for fonts, style sheets and the title, and by
    // now all members are ready for that.
    document_ = litehtml::document::createFromUTF8(reworded(order.html).c_str(), this, &context_);
}

std::optional<std::string> Page::resolve(const char* reference, const char* base) const {
    // An empty base stands for the page's own address, or the one that `set_base_url` put in its
    // place.
    return reference ? resolveUrl(base && *base ? base : base_, reference) : std::nullopt;
}

std::string_view Page::resource(const std::string& url) {
    if (const auto had = std::ranges::find(order_.resources, url, &Resource::url); had != order_.resources.end())
        return had->bytes;
    // What came and what is wanted share one limit. In the last round nothing is noted, as nobody
    // would fetch it.
    const bool mayAsk = !order_.lastRound && order_.resources.size() + wanted_.size() < kMostResources;
    if (mayAsk && std::ranges::count(wanted_, url) == 0)
        wanted_.push_back(url);
    return {};
}

void Page::load_image(const char* source, const char* base, bool) {
    // Only the lookup counts here, since it notes a lacking picture; decoding waits for `picture`.
    // Reading `*source` is fine once `resolve` has given an address, which it does not for null.
    if (const auto url = resolve(source, base); url && *source)
        resource(*url);
}

Image* Page::picture(const char* source, const char* base) {
    const auto url = resolve(source, base);
    if (!url)
        return nullptr;
    // Each address is decoded once, and a failure is remembered as an empty entry. Map entries do
    // not move, so the pointer handed out stays good while others are added.
    const auto [entry, isNew] = pictures_.try_emplace(*url);
    if (isNew)
        entry->second = Image::decode(resource(*url));
    return entry->second ? &*entry->second : nullptr;
}

void Page::import_css(std::string& text, const std::string& reference, std::string& base) {
    // The library takes double quotes off an imported address, but not single ones.
    const bool quoted = reference.size() > 1 && reference.starts_with('\'') && reference.ends_with('\'');
    const std::string bare = quoted ? reference.substr(1, reference.size() - 2) : reference;
    // Taking each sheet once ends those that import one another.
    if (const auto url = resolve(bare.c_str(), base.c_str()); url && imported_.insert(*url).second) {
        // The base changes along with the text, so that addresses inside the sheet are taken
        // relative to the sheet.
        text = reworded(resource(*url));
        base = *url;
    }
}

void Page::get_client_rect(litehtml::position& client) const {
    // In page pixels, so a shrunk page gets a larger window: a view 400 wide at zoom 0.5 counts as
    // 800.
    client = {0, 0, litehtml::round_f(order_.view.width / zoom_), litehtml::round_f(order_.view.height / zoom_)};
}

void Page::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The view's plain size, whatever the zoom, so shrinking a page does not change which of its
    // media rules apply.
    media.width = media.device_width = static_cast<int>(order_.view.width);
    media.height = media.device_height = static_cast<int>(order_.view.height);
    media.color = 8;
    media.resolution = 96;
}

bool Page::layOut() {
    // The depth is checked before `render`, which would recurse through all of it.
    if (!document_->root() || isDeeperThan(kDeepestNesting, *document_->root()))
        return false;
    const Size view = order_.view;
    document_->render(static_cast<int>(view.width));
    if (const auto width = static_cast<float>(document_->width()); order_.scalesToFit && width > view.width) {
        // In a view 400 wide, a page of 800 gets zoom 0.5 and is laid out again at 800. One of
        // 2000 stops at 0.25 and is laid out at 1600.
        zoom_ = std::max(view.width / width, kSmallestZoom);
        document_->render(litehtml::round_f(view.width / zoom_));
    }
    const float height = std::clamp(static_cast<float>(document_->height()) * zoom_, view.height, kTallestPage);
    // The tightest of three limits wins: the screen's own fineness, the widest image allowed and
    // the total of pixels. An area of 6 million square units allows sqrt(24 / 6) = 2 pixels a
    // unit.
    const float fineness = std::min(
        {order_.pixelsPerUnit, Image::kLargestSide / view.width, std::sqrt(kMostPixels / (view.width * height))});
    painted_.width = std::max(1, litehtml::round_f(view.width * fineness));
    // Derived from the width after rounding, so that one scale fits both directions.
    painted_.height = static_cast<int>(std::ceil(height * (static_cast<float>(painted_.width) / view.width)));
    return true;
}

Answer Page::describe() const {
    Answer answer{.title = title_, .pixelWidth = painted_.width, .pixelHeight = painted_.height};
    collectAreas(document_->root(), std::nullopt, {0, 0, order_.view.width, kTallestPage}, answer);
    return answer;
}

/// `link` is where the link around the element leads, and `clip` what its ancestors let be seen.
void Page::collectAreas(const Element& element, std::optional<std::string> link, Rect clip, Answer& answer) const {
    // The limit counts both lists together. An invisible element hides its children here as well.
    if (!element->is_visible() || answer.links.size() + answer.anchors.size() >= kMostAreas)
        return;
    litehtml::position place = element->get_placement();
    // The placement covers the content alone; with the padding added, a tap beside the words of a
    // padded link still counts.
    place += element->get_paddings();
    const auto units = [this](int pixels) { return static_cast<float>(pixels) * zoom_; };
    const Rect box{units(place.x), units(place.y), units(place.width), units(place.height)};

    const bool isAnchor = element->get_tagName() == std::string_view("a");
    // An `a` without `href` resolves to nothing, which also ends a link around it.
    if (isAnchor)
        link = resolve(element->get_attr("href"), nullptr);
    // Running text has no box of its own: its words and pictures have.
    const bool isRunningText = element->get_display() == litehtml::display_inline && !element->is_replaced();
    if (const Rect seen = box.overlap(clip); link && !isRunningText && !seen.empty())
        answer.links.push_back({*link, seen});
    // An `id` goes before a `name`, which counts on an `a` only.
    if (const char* name = element->get_attr("id", isAnchor ? element->get_attr("name") : nullptr)) {
        const Element first = isRunningText && element->get_children_count() > 0 ? element->get_child(0) : element;
        answer.anchors.push_back({std::string("#") + name, {0, units(first->get_placement().y), 0, 0}});
    }

    // Done after the element's own box was recorded, because overflow cuts off the children and
    // not the element.
    if (element->get_overflow() != litehtml::overflow_visible && !isRunningText && !element->is_body() &&
        element->have_parent())
        clip = box.overlap(clip);
    for (std::size_t child = 0; child < element->get_children_count(); ++child)
        collectAreas(element->get_child(static_cast<int>(child)), link, clip, answer);
}

std::string_view Page::paint() {
    painted_.pixels.resize(std::size_t{4} * painted_.width * painted_.height);
    // From page pixels to painted ones: zoom 0.5 and 800 pixels for a view 400 wide give 0.5 * 800
    // / 400 = 1.
    const double scale = zoom_ * static_cast<float>(painted_.width) / order_.view.width;
    paintOnto(painted_, scale);
    // The library wants the area in page pixels, hence the division by the scale.
    const litehtml::position all(0, 0, litehtml::round_d(painted_.width / scale),
                                 litehtml::round_d(painted_.height / scale));
    document_->draw(0, 0, 0, &all);
    return {reinterpret_cast<const char*>(painted_.pixels.data()), painted_.pixels.size()};
}

} // namespace engine::web
