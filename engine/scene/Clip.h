#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows its children only inside a rectangle of its own coordinates.
class RectClip final : public Node {
public:
    explicit RectClip(Rect rect) : rect_(rect) {}

    Rect rect() const { return rect_; }

protected:
    void drawWithChildren(Display& display, const Appearance& own) override;

private:
    Rect rect_;
};

/// Shows its children only where an upright picture, the stencil, is opaque. The stencil is placed like a child, but is
/// not drawn.
class StencilClip final : public Node {
public:
    explicit StencilClip(std::unique_ptr<Sprite> stencil) : stencil_(std::move(stencil)) {}

protected:
    void drawWithChildren(Display& display, const Appearance& own) override;

private:
    std::unique_ptr<Sprite> stencil_;
};

} // namespace engine
