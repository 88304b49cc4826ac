#pragma once

#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Without a frame it is empty: it shows nothing and has no size.
class Sprite : public Node {
public:
    explicit Sprite(FrameRef frame = nullptr) { setFrame(std::move(frame)); }

    const FrameRef& frame() const { return frame_; }
    /// Takes the frame's size and centres the anchor.
    void setFrame(FrameRef frame);
    /// Changes only what is shown, about the sprite's middle.
    void showFrame(const FrameRef& frame) { frame_ = frame; }

    /// Mirrors the picture but not its children.
    void setFlippedX(bool flipped) { mirror_.x = flipped ? -1 : 1; }
    void setFlippedY(bool flipped) { mirror_.y = flipped ? -1 : 1; }

    /// What is drawn for a sprite that has a frame.
    Quad quad(const Appearance& own) const;

protected:
    void draw(Display& display, const Appearance& own) override;
    void describe(Sight& sight) const override;

private:
    FrameRef frame_;
    Vec2 mirror_{1, 1};
};

} // namespace engine
