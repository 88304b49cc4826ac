/*
 * Builds the plain message card and handles the dismissal that all cards share. The box draws its
 * card and button pictures pixel by pixel, lays texts and an OK button over them, and asks for
 * keys. The button and the key handler both end in dismiss, which removes the card before it tells
 * whoever showed it.
 */
#include "engine/widgets/MessageBox.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Workshop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Color kInk{91, 58, 54};
constexpr Size kCard{720, 360};
constexpr Size kButton{200, 80};

/// A filled box with round corners and a line around it. The engine brings no pictures of its own, so it computes this.
std::unique_ptr<Sprite> roundedBox(Size size, Color fill) {
    constexpr float kRadius = 38;
    constexpr float kLine = 4;
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    // How far a pixel's centre lies past the point where the corner's curve begins, or 0 along the
    // straight part. The extra 1 leaves a clear rim one pixel wide.
    const auto beyondCorner = [](int pixel, float side) {
        return std::max(std::abs(static_cast<float>(pixel) + 0.5F - side / 2) - (side / 2 - kRadius - 1), 0.0F);
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Depth counts inwards from the outer edge. Halfway down the left side of a box 720
            // wide, pixel 0 has depth -0.5 and stays clear, pixels 1 to 4 have 0.5 to 3.5 and show
            // the line, and pixel 5 with 4.5 is the first in the fill colour.
            const float depth = kRadius - std::hypot(beyondCorner(x, size.width), beyondCorner(y, size.height));
            const float covered = std::clamp(depth + 0.5F, 0.0F, 1.0F);
            const float filled = std::clamp(depth + 0.5F - kLine, 0.0F, 1.0F);
            // Alpha is scaled by the coverage like the colours, which makes the pixels
            // premultiplied.
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
                image.pixels.push_back(
                    static_cast<std::uint8_t>(covered * std::lerp(kInk.*channel, fill.*channel, filled)));
        }
    return std::make_unique<Sprite>(Workshop::current().frames().fromImage(image, {}));
}

} // namespace

void MessageCard::dismiss() {
    // Removing the card may end it, so the call-back is taken out of it first.
    const Dismissed then = std::move(dismissed_);
    // No member may be used from here on. After a press on OK, the lambda that called this is the
    // copy held in MenuItem::activate, so it outlives the button.
    removeFromParent();
    if (then)
        then();
}

MessageBox::MessageBox(const std::string& message, const std::string& title, const std::string& font,
                       Dismissed dismissed)
    : MessageCard({0, 0, 0, 150}, std::move(dismissed)) {
    const Vec2 middle = size().center();
    const auto addText = [&](Node& parent, const std::string& text, float textSize, Vec2 position) {
        const TextStyle style{.font = font, .size = textSize, .box = {kCard.width - 60, 120}};
        parent.add(std::make_unique<Label>(text, style, kInk))->setPosition(position);
    };
    add(roundedBox(kCard, {255, 250, 240}))->setPosition(middle);
    addText(*this, title, 38, middle + Vec2{0, 105});
    addText(*this, message, 28, middle + Vec2{0, 5});

    Button* ok =
        add(std::make_unique<Menu>())
            ->add(std::make_unique<Button>(roundedBox(kButton, {127, 208, 138}), roundedBox(kButton, {100, 175, 112}),
                                           [this](MenuItem&) { dismiss(); }));
    ok->setPosition(middle + Vec2{0, -110});
    addText(*ok, "OK", 40, kButton.center());
    listenToKeys();
}

} // namespace engine
