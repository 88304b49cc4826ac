/*
 * Maps the design area onto the screen's pixels: the policy settles the design size, `viewport`
 * centres it at a single scale, and `toDesign` goes back from a pixel.
 */
#include "engine/graphics/Display.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Display::setDesignResolution(Size size, ResolutionPolicy policy) {
    // On 1920 by 1080 pixels, a design height of 640 gives 1137.8, rounded up to a width of 1138.
    // The width passed in is ignored.
    if (policy == ResolutionPolicy::FixedHeight)
        size.width = static_cast<float>(std::ceil(double{pixels_.width} * size.height / pixels_.height));
    designSize_ = size;
}

Rect Display::viewport() const {
    const float scale = std::min(pixels_.width / designSize_.width, pixels_.height / designSize_.height);
    // Rounding the border down keeps a rounded-up design width from leaving a hairline along one edge.
    const float left = std::max(0.0F, std::floor((pixels_.width - designSize_.width * scale) / 2));
    const float top = std::max(0.0F, std::floor((pixels_.height - designSize_.height * scale) / 2));
    return {left, top, pixels_.width - 2 * left, pixels_.height - 2 * top};
}

Vec2 Display::toDesign(Vec2 pixel) const {
    const Rect view = viewport();
    // Pixel rows count downwards, so y is measured back from the view's last row, which becomes 0.
    return {(pixel.x - view.x) * designSize_.width / view.width,
            (view.top() - pixel.y) * designSize_.height / view.height};
}

std::shared_ptr<const Texture> Display::makeTextureFor(const Image& image) {
    auto texture = std::make_shared<Texture>();
    texture->size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    return texture;
}

} // namespace engine
