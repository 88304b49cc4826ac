#include "engine/scene/Layer.h"

#include "engine/app/Engine.h"

namespace engine {

Layer::Layer() {
    placedByCorner_ = true;
    setAnchor({0.5F, 0.5F});
    setSize(Engine::get().display().designSize());
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Display& display, const Appearance& own) {
    display.draw(Quad::of({0, 0, size().width, size().height}, own.toScreen, own.color));
}

void GradientLayer::draw(Display& display, const Appearance& own) {
    Quad quad = Quad::of({0, 0, size().width, size().height}, own.toScreen, left_ * own.color);
    quad.colors[1] = quad.colors[2] = right_ * own.color;
    display.draw(quad);
}

} // namespace engine
