/*
 * Scales shares from 0 to 1 to points of the design area, whose size is kept once a call has found
 * the rectangle still empty.
 */
#include "game/core/VisibleRect.h"

#include "engine/app/Engine.h"

namespace game {

void VisibleRect::lazyInit() {
    if (s_visibleRect == Rect{}) {
        const Size size = Engine::get().display().designSize();
        s_visibleRect = {0, 0, size.width, size.height};
    }
}

Vec2 VisibleRect::at(float across, float up) {
    const Rect area = getVisibleRect();
    return {area.x + area.width * across, area.y + area.height * up};
}

} // namespace game
