#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

#include <memory>

namespace engine {

class Files;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;
    float size = 20;
    /// Lines wrap at the box's width, and those that do not fit its height are left out. Empty: as large as the text.
    Size box;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    /// The width of a black line around the letters.
    float outline = 0;
};

/// Turns UTF-8 text into white letters on a clear image, and keeps the fonts that it has opened.
class Typesetter {
public:
    /// Text is set finer than the design units, so that it stays sharp in a large window.
    static constexpr float kPixelsPerUnit = 2;

    explicit Typesetter(const Files& files);
    ~Typesetter();

    /// Nothing for empty text, or when the font is missing, which is logged.
    std::optional<Image> set(const std::string& text, const TextStyle& style);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

} // namespace engine
