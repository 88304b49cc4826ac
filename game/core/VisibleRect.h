#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The edges, centre and corners of the visible area, in design units. It is read once, at the first use after launch.
class VisibleRect {
public:
    static Rect getVisibleRect() {
        lazyInit();
        return s_visibleRect;
    }

    static Vec2 left() { return at(0, 0.5F); }
    static Vec2 right() { return at(1, 0.5F); }
    static Vec2 top() { return at(0.5F, 1); }
    static Vec2 bottom() { return at(0.5F, 0); }
    static Vec2 center() { return at(0.5F, 0.5F); }
    static Vec2 leftTop() { return at(0, 1); }
    static Vec2 rightTop() { return at(1, 1); }
    static Vec2 leftBottom() { return at(0, 0); }
    static Vec2 rightBottom() { return at(1, 0); }

private:
    static void lazyInit();
    static Vec2 at(float across, float up);

    static inline Rect s_visibleRect;
};

} // namespace game
