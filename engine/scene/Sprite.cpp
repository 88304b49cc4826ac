#include "engine/scene/Sprite.h"

namespace engine {

void Sprite::setFrame(FrameRef frame) {
    frame_ = std::move(frame);
    setSize(frame_ ? frame_->size : Size{});
    setAnchor({0.5F, 0.5F});
}

Quad Sprite::quad(const Appearance& own) const {
    return frame_->quad(own.toScreen * Transform{{mirror_.x, 0}, {0, mirror_.y}, size().center()}, own.color);
}

void Sprite::draw(Display& display, const Appearance& own) {
    if (frame_)
        display.draw(quad(own));
}

void Sprite::describe(Sight& sight) const {
    if (frame_)
        sight.picture = frame_->name;
}

} // namespace engine
