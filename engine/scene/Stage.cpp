#include "engine/scene/Stage.h"

#include "engine/graphics/Display.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Stage::Stage(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    take(overlays_);
    take(retired_);
}

void Stage::take(Scene& scene) {
    scene.stage_ = this;
    for (std::unique_ptr<Node>& node : std::exchange(scene.retired_, {}))
        retire(std::move(node));
}

void Stage::runScene(std::unique_ptr<Scene> scene) {
    if (scene)
        take(*scene);
    removeOverlaysOf(running_.get());
    retire(std::exchange(running_, std::move(scene)));
}

void Stage::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (running_)
        running_->stopEverything();
    if (scene)
        take(*scene);
    retire(std::exchange(next_, std::move(scene)));
    fadeSeconds_ = fadeSeconds;
    finger_.reset();
}

void Stage::popScene() {
    removeOverlaysOf(running_.get());
    retire(std::move(running_));
    if (onEnd_)
        onEnd_();
}

void Stage::showOverlay(std::unique_ptr<Node> overlay) {
    cancelTouch();
    std::erase_if(shownOverlays_, [](const Overlay& shown) { return !shown.node; });
    shownOverlays_.push_back({overlays_.add(std::move(overlay)), running_.get()});
}

void Stage::removeOverlaysOf(const Scene* scene) {
    if (!scene)
        return;
    std::erase_if(shownOverlays_, [scene](const Overlay& shown) {
        if (shown.owner != scene)
            return false;
        if (Node* node = shown.node.get())
            node->removeFromParent();
        return true;
    });
}

void Stage::retire(std::unique_ptr<Node> node) {
    if (!node)
        return;
    node->stopEverything();
    node->parent_ = &retired_;
    retired_.children_.push_back(std::move(node));
}

void Stage::advance(double seconds) {
    retired_.children_.clear();
    if (next_) {
        leaving_ = std::exchange(running_, std::move(next_));
        removeOverlaysOf(leaving_.get());
        fadeTime_ = 0;
    }
    fadeTime_ += seconds;
    if (fadeTime_ >= fadeSeconds_ - kSameMoment)
        leaving_.reset();
    if (running_)
        scheduler_.advance(*running_, seconds);
}

void Stage::draw(Display& display) {
    const double progress = leaving_ && fadeSeconds_ > 0 ? std::min(fadeTime_ / fadeSeconds_, 1.0) : 1;
    if (Scene* shown = progress < 0.5 ? leaving_.get() : running_.get())
        shown->visit(display, {});
    if (progress < 1) {
        const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
        const Size size = display.designSize();
        display.draw(Quad::of({0, 0, size.width, size.height}, {}, {0, 0, 0, darkness}));
    }
    overlays_.visit(display, {});
}

std::vector<Sight> Stage::look() const {
    std::vector<Sight> sights;
    if (running_)
        running_->look(sights, {});
    overlays_.look(sights, {});
    return sights;
}

void Stage::collectListeners(Node& node, bool Node::*listens, std::vector<Node*>& found) {
    if (node.isVisible())
        node.inDrawingOrder([&](Node& child) { collectListeners(child, listens, found); },
                            [&] {
                                if (node.*listens)
                                    found.push_back(&node);
                            });
}

std::vector<Node*> Stage::listeners(bool Node::*listens) const {
    std::vector<Node*> found;
    Node* root = overlays_.children().empty() ? running_.get() : overlays_.children().back().get();
    if (root && !isChangingScene())
        collectListeners(*root, listens, found);
    std::ranges::reverse(found);
    return found;
}

void Stage::beginTouch(const Touch& touch) {
    // The same finger cannot come down twice, so its lifting must have got lost.
    cancelTouch();
    finger_ = {touch.finger, touch.point};
    for (Node* node : listeners(&Node::listensToTouches_)) {
        if (!node->listensToTouches_ || !node->onTouchBegan(touch.point))
            continue;
        if (finger_)
            finger_->owner = node;
        else if (node->listensToTouches_)
            node->onTouchEnded(touch.point); // Its own handler has cancelled the touch, by showing an overlay.
        return;
    }
}

void Stage::touch(const Touch& touch) {
    if (finger_ && finger_->id != touch.finger)
        return;
    if (touch.phase == Touch::Phase::Began)
        return beginTouch(touch);
    if (!finger_)
        return;
    if (touch.phase != Touch::Phase::Cancelled)
        finger_->point = touch.point;
    const Finger finger = *finger_;
    if (touch.phase != Touch::Phase::Moved)
        finger_.reset();
    if (!finger.owner || !finger.owner->listensToTouches_)
        return;
    if (touch.phase == Touch::Phase::Moved)
        finger.owner->onTouchMoved(finger.point);
    else
        finger.owner->onTouchEnded(finger.point);
}

void Stage::cancelTouch() {
    if (finger_)
        touch({Touch::Phase::Cancelled, {}, finger_->id});
}

void Stage::wheel(Vec2 point, float notches) {
    for (Node* node : listeners(&Node::listensToTouches_))
        if (node->onWheel(point, notches))
            break;
}

void Stage::key(Key key, bool pressed) {
    for (Node* node : listeners(&Node::listensToKeys_))
        if (node->listensToKeys_)
            pressed ? node->onKeyPressed(key) : node->onKeyReleased(key);
}

} // namespace engine
