#pragma once

#include "engine/graphics/Frame.h"
#include "engine/graphics/Typesetter.h"
#include "engine/scene/Node.h"

namespace engine {

/// A text, anchored at its centre. It is as large as its style's box, or without one as the text. The letters are
/// white, so `setColor` gives them their colour.
class Label final : public Node {
public:
    Label(std::string text, TextStyle style, Color color = kWhite);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }

protected:
    void draw(Display& display, const Appearance& own) override;
    void describe(Sight& sight) const override { sight.text = text_; }

private:
    void typeset();
    Size lettersSize() const;

    std::string text_;
    TextStyle style_;
    FrameRef letters_;
};

} // namespace engine
