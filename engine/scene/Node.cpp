/*
 * Keeps the tree of nodes and turns it into drawing on a display or a list of sights. visit and
 * look combine what the parent hands down with the node's own values and pass the result on in
 * drawing order, which relies on children staying sorted by z-order. Stopping actions and timers
 * only marks them.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

} // namespace

void Node::adopt(std::unique_ptr<Node> child, int zOrder) {
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // upper_bound puts the child after its equals: a 5 added to 0, 5, 7 lands between 5 and 7.
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_), std::move(child));
}

// Needs a parent. The caller receives ownership, and dropping it destroys this node.
std::unique_ptr<Node> Node::leaveParent() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*entry);
    siblings.erase(entry);
    return self;
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // The root is looked up first, because leaveParent clears parent_. Outside a scene, self is
    // destroyed on return, so the caller must not touch the node afterwards.
    Node* root = parent_;
    while (root->parent_)
        root = root->parent_;
    std::unique_ptr<Node> self = leaveParent();
    if (auto* scene = dynamic_cast<Scene*>(root))
        scene->retire(std::move(self));
    else
        self->stopEverything();
}

void Node::setZOrder(int zOrder) {
    if (Node* parent = parent_; parent && zOrder != zOrder_)
        parent->adopt(leaveParent(), zOrder);
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    // The slant comes before the scale, hence the factor scale_.y.
    if (skewY_ != 0)
        transform.xAxis.y = std::tan(skewY_ * kRadiansPerDegree) * scale_.y;
    if (const float radians = rotation() * kRadiansPerDegree; radians != 0) {
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // At 90 degrees the x axis {1, 0} becomes {0, -1}, pointing down, which is clockwise.
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The pivot must land on the position, or on position plus pivot when placed by corner. With
    // pivot {50, 50}, scale 2 and position {0, 0}, the origin is {-100, -100} or {-50, -50}.
    transform.origin = position() + ((placedByCorner_ ? pivot : Vec2{}) - transform.turn(pivot));
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::run(Action action, int tag) {
    runs_.push_back(std::make_unique<Run>(Run{std::move(action), tag}));
}

// kNoTag matches too, and stops every run without a tag.
void Node::stopAction(int tag) {
    for (const auto& run : runs_)
        run->stopped |= run->tag == tag;
}

void Node::stopAllActions() {
    for (const auto& run : runs_)
        run->stopped = true;
}

bool Node::isRunningActions() const {
    return !std::ranges::all_of(runs_, &Run::stopped);
}

Node::TimerId Node::startTimer(float seconds, std::function<void()> tick) {
    // Shared by all nodes and raised before use, so ids start at 1 and 0 can mean no timer.
    static TimerId lastId = 0;
    timers_.push_back(std::make_unique<Timer>(Timer{++lastId, seconds, std::move(tick)}));
    return lastId;
}

void Node::stopTimer(TimerId id) {
    for (const auto& timer : timers_)
        timer->stopped |= timer->id == id;
}

void Node::stopAllTimers() {
    updating_ = false;
    for (const auto& timer : timers_)
        timer->stopped = true;
}

void Node::stopEverything() {
    stopAllActions();
    stopAllTimers();
    listensToTouches_ = listensToKeys_ = false;
    for (const auto& child : children_)
        child->stopEverything();
}

Appearance Node::appearanceUnder(const Appearance& parent) const {
    return {parent.toScreen * toParent(), parent.color * color_};
}

Appearance Node::handedDown(const Appearance& own) const {
    Color color = passesColor_ ? own.color : kWhite;
    color.a = passesOpacity_ ? own.color.a : kWhite.a;
    return {own.toScreen, color};
}

void Node::visit(Display& display, const Appearance& parent) {
    if (visible_ && scale_.x != 0 && scale_.y != 0)
        drawWithChildren(display, appearanceUnder(parent));
}

void Node::drawWithChildren(Display& display, const Appearance& own) {
    inDrawingOrder([&](Node& child) { child.visit(display, handedDown(own)); },
                   [&] {
                       // Only the node's own drawing is skipped. Its children are still visited,
                       // since they may not inherit the opacity.
                       if (own.color.a > 0)
                           draw(display, own);
                   });
}

void Node::look(std::vector<Sight>& sights, const Appearance& parent) const {
    if (!visible_)
        return;
    const Appearance own = appearanceUnder(parent);
    inDrawingOrder(
        [&](const Node& child) { child.look(sights, handedDown(own)); },
        [&] {
            Sight sight{.box = own.toScreen.boxAround({0, 0, size_.width, size_.height}), .opacity = own.color.a};
            describe(sight);
            // Opacity plays no part here, so a fully transparent picture is still listed.
            if (!sight.picture.empty() || !sight.text.empty())
                sights.push_back(std::move(sight));
        });
}

} // namespace engine
