/*
 * Wraps UTF-8 text to a box and draws it with SDL_ttf onto a clear page just large enough for its
 * lines. `Typesetter::set` takes its fonts from the cache in `Fonts`, has `wrap` cut the text by
 * measuring with the plain font, then stamps each line's outline and letters. Box, font size and
 * outline come in design units and pass through `toPixels`; from there on all is in pixels.
 */
#include "engine/graphics/Typesetter.h"

#include "engine/base/Log.h"
#include "engine/graphics/Sdl.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {
namespace {

int toPixels(float units) {
    return static_cast<int>(std::lround(units * Typesetter::kPixelsPerUnit));
}

int widthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// The bytes of the first letter. A stray byte counts as a letter, as it does when it is drawn.
std::size_t letterLength(std::string_view text) {
    const std::size_t announced = std::countl_one(static_cast<unsigned char>(text[0]));
    std::size_t length = 1;
    while (announced > 1 && length < std::min(announced, text.size()) && (text[length] & 0xc0) == 0x80)
        ++length;
    return length;
}

/// How many bytes of `text` make its first line: whole words if any fit, else as many letters as do, and at least one.
std::size_t firstLine(TTF_Font* font, std::string_view text, int width) {
    constexpr std::size_t kLongestLine = 1000;
    const std::string paragraph(text.substr(0, std::min(text.find('\n'), kLongestLine)));
    int letters = 0;
    TTF_MeasureUTF8(font, paragraph.c_str(), width, nullptr, &letters);
    std::size_t end = 0;
    // The font counts letters, but the text is cut by bytes. At least one letter is taken even
    // where none fits, or `wrap` would not get on.
    for (int letter = 0; letter < std::max(letters, 1) && end < paragraph.size(); ++letter)
        end += letterLength(std::string_view(paragraph).substr(end));
    // A space right at the cut counts, so a word that just fits stays: of "one two three", with 7
    // or with 9 letters fitting, the line is "one two".
    const std::size_t space = paragraph.rfind(' ', end);
    return end == paragraph.size() || space == std::string::npos ? end : space;
}

std::vector<std::string> wrap(TTF_Font* font, std::string_view text, Size box) {
    const auto limit = [](float units) { return units > 0 ? toPixels(units) : Image::kLargestSide; };
    // With a height of 50 units, or 100 pixels, and a line skip of 30, 3 lines fit. A side of 0
    // sets no limit but the largest image side.
    const std::size_t mostLines = std::max(1, limit(box.height) / TTF_FontLineSkip(font));
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < mostLines) {
        lines.emplace_back(text.substr(0, firstLine(font, text, limit(box.width))));
        text.remove_prefix(lines.back().size());
        if (text.starts_with('\n') || text.starts_with(' '))
            text.remove_prefix(1);
    }
    return lines;
}

void stamp(SDL_Surface& page, TTF_Font* font, const std::string& line, SDL_Color color, SDL_Rect at) {
    if (const Surface letters(TTF_RenderUTF8_Blended(font, line.c_str(), color)); letters)
        SDL_BlitSurface(letters.get(), nullptr, &page, &at);
}

} // namespace

struct Typesetter::Fonts {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    explicit Fonts(const Files& files) : files(files) {}

    TTF_Font* get(const std::string& name, int size, int outline) {
        // The outline is a setting of the opened font, so each width needs an opening of its own.
        // A font that fails to open stays as a null entry and is not tried again.
        const auto [entry, isNew] = opened.try_emplace({name, size, outline});
        if (isNew) {
            entry->second.reset(TTF_OpenFont(files.resolve(name).c_str(), size));
            if (entry->second)
                TTF_SetFontOutline(entry->second.get(), outline);
            else
                log::error("cannot load the font {}", name);
        }
        return entry->second.get();
    }

    const Files& files;
    // Declared before `opened`, so that the fonts are closed before the library quits.
    Library library;
    std::map<std::tuple<std::string, int, int>, Handle<TTF_Font, TTF_CloseFont>> opened;
};

Typesetter::Typesetter(const Files& files) : fonts_(std::make_unique<Fonts>(files)) {}

Typesetter::~Typesetter() = default;

std::optional<Image> Typesetter::set(const std::string& text, const TextStyle& style) {
    const int outline = toPixels(style.outline);
    TTF_Font* font = fonts_->get(style.font, toPixels(style.size), 0);
    TTF_Font* outlineFont = fonts_->get(style.font, toPixels(style.size), outline);
    if (!font || !outlineFont)
        return std::nullopt;
    const std::vector<std::string> lines = wrap(font, text, style.box);
    int width = 0;
    for (const std::string& line : lines)
        width = std::max(width, widthOf(font, line));
    // No lines, or only empty ones. This must come before the height, since `lines.size() - 1`
    // wraps around at 0.
    if (width == 0)
        return std::nullopt;

    const int height = TTF_FontLineSkip(font) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    const Surface page(
        SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height + 2 * outline, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page)
        return std::nullopt;
    int y = 0;
    for (const std::string& line : lines) {
        // Left, Center and Right count as 0, 1 and 2 halves of the room left over: with 80 pixels,
        // x is 0, 40 or 80.
        const int x = (width - widthOf(font, line)) * static_cast<int>(style.align) / 2;
        if (outline > 0)
            stamp(*page, outlineFont, line, {0, 0, 0, 255}, {x, y, 0, 0});
        // Outlined letters reach `outline` further out on each side, so the white ones go that
        // much further in, and on top.
        stamp(*page, font, line, {255, 255, 255, 255}, {x + outline, y + outline, 0, 0});
        y += TTF_FontLineSkip(font);
    }
    // Blending onto a clear page has multiplied the colours by their alpha already.
    const auto* pixels = static_cast<const std::uint8_t*>(page->pixels);
    return Image{page->w, page->h, {pixels, pixels + std::ptrdiff_t{page->pitch} * page->h}};
}

} // namespace engine
