/*
 * Sizes layers to the design screen, fills them with quads, and takes in nodes that leave a scene,
 * passing them to the stage or, before there is one, stopping and keeping them.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Display.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Workshop.h"

namespace engine {

void Scene::retire(std::unique_ptr<Node> node) {
    if (stage_)
        return stage_->retire(std::move(node));
    node->stopEverything();
    retired_.push_back(std::move(node));
}

Layer::Layer() {
    placedByCorner_ = true;
    setAnchor({0.5F, 0.5F});
    setSize(Workshop::current().display().designSize());
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // setColor leaves the alpha alone, so it is set separately.
    setOpacity(color.a);
}

void ColorLayer::draw(Display& display, const Appearance& own) {
    display.draw(Quad::of({0, 0, size().width, size().height}, own.toScreen, own.color));
}

void GradientLayer::draw(Display& display, const Appearance& own) {
    Quad quad = Quad::of({0, 0, size().width, size().height}, own.toScreen, left_ * own.color);
    // Corners 1 and 2 are the right edge.
    quad.colors[1] = quad.colors[2] = right_ * own.color;
    display.draw(quad);
}

} // namespace engine
