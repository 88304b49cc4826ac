/*
 * Renders a text into a picture of its letters and draws that inside the label's box. The
 * constructor and setText both go through typeset, which makes the frame before it sizes the node,
 * because without a box the size is read from the frame. If no image comes back, letters_ is null,
 * the letters count as size zero and nothing is drawn.
 */
#include "engine/widgets/Label.h"

#include "engine/scene/Workshop.h"

namespace engine {
namespace {

constexpr float kUnitsPerPixel = 1 / Typesetter::kPixelsPerUnit;

} // namespace

Label::Label(std::string text, TextStyle style, Color color) : text_(std::move(text)), style_(std::move(style)) {
    setAnchor({0.5F, 0.5F});
    setColor(color);
    typeset();
}

void Label::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    typeset();
}

void Label::typeset() {
    const Workshop& workshop = Workshop::current();
    const auto image = workshop.typesetter().set(text_, style_);
    letters_ = image ? workshop.frames().fromImage(*image, {}) : nullptr;
    setSize(style_.box == Size{} ? lettersSize() : style_.box);
}

Size Label::lettersSize() const {
    return letters_ ? Size{letters_->size.width * kUnitsPerPixel, letters_->size.height * kUnitsPerPixel} : Size{};
}

void Label::draw(Display& display, const Appearance& own) {
    if (!letters_)
        return;
    // Each alignment counts from 0 to 2: none, half or all of the spare room comes first.
    const Vec2 halfSpare = size().center() - lettersSize().center();
    // With a box 200 wide and letters 80 wide, halfSpare.x is 60, so the middle lies at 40, 100 or
    // 160 for alignments 0, 1 and 2. Heights grow upwards, hence the "2 -": vertical alignment 0
    // leaves the spare room below.
    const Vec2 middle = lettersSize().center() + Vec2{halfSpare.x * static_cast<float>(style_.align),
                                                      halfSpare.y * (2 - static_cast<float>(style_.verticalAlign))};
    display.draw(letters_->quad(own.toScreen * Transform{{kUnitsPerPixel, 0}, {0, kUnitsPerPixel}, middle}, own.color));
}

} // namespace engine
