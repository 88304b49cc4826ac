/*
 * Both clips bracket the ordinary drawing of node and children with pushClip and popClip; the
 * stencil one also draws its mask last in a group.
 */
#include "engine/scene/Clip.h"

#include <cmath>

namespace engine {

void RectClip::drawWithChildren(Display& display, const Appearance& own) {
    display.pushClip(own.toScreen.boxAround(rect_));
    Node::drawWithChildren(display, own);
    display.popClip();
}

void StencilClip::drawWithChildren(Display& display, const Appearance& own) {
    if (!stencil_->frame())
        return;
    Quad mask = stencil_->quad({own.toScreen * stencil_->toParent(), kWhite});
    mask.blend = Blend::Mask;
    // A mirrored stencil can give a negative diagonal, so the size is taken by abs.
    const Vec2 diagonal = mask.corners[2] - mask.corners[0];
    display.pushClip(Rect::around(mask.corners[0] + diagonal * 0.5F, {std::abs(diagonal.x), std::abs(diagonal.y)}));
    display.beginGroup();
    Node::drawWithChildren(display, own);
    display.draw(mask);
    display.endGroup();
    display.popClip();
}

} // namespace engine
