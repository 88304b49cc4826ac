/*
 * Draws what litehtml asks for onto an image through Cairo, and measures text with the same fonts.
 * `create_font` and `text_width` need no canvas and serve the layout; the drawing calls need
 * `paintOnto` to have set one up. Font ids are places in `fonts_` counted from one, so that zero
 * can mean no font. A call that moves the origin or narrows the clip saves the canvas state and
 * restores it, but `drawPicture` leans on its caller for that, and `set_clip` leaves its clip in
 * force.
 */
#include "engine/web/renderer/Painter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::web {
namespace {

using litehtml::position;
using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;

constexpr int kLargestFont = 500;

/// Cairo takes an image's red for blue. Nothing comes of that as long as `setColor` swaps the two as well.
CairoSurface surfaceOver(Image& image) {
    // The surface borrows the pixels, so the image has to outlive it and must not be resized
    // meanwhile. Rows follow one another without gaps, four bytes to a pixel.
    return CairoSurface(cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width,
                                                            image.height, 4 * image.width));
}

/// The system's font of the same kind as those that a page names.
const char* kindOfFont(std::string families) {
    litehtml::lcase(families);
    const auto names = [&](const char* word) { return families.find(word) != std::string::npos; };
    // "sans-serif" contains "serif" too, hence the look for "sans". `Georgia, serif` gives serif,
    // and a list without any of these words gives sans-serif.
    return names("monospace") ? "monospace" : names("serif") && !names("sans") ? "serif" : "sans-serif";
}

/// The letters of a text, set from the origin. None for bytes that are no UTF-8.
struct Glyphs {
    Glyphs(cairo_scaled_font_t* font, const char* text) {
        cairo_glyph_t* made = nullptr;
        // Given a null array, Cairo allocates one itself, which the handle then frees. The length
        // of -1 means up to the terminating zero.
        cairo_scaled_font_text_to_glyphs(font, 0, 0, text, -1, &made, &count, nullptr, nullptr, nullptr);
        first.reset(made);
    }

    Handle<cairo_glyph_t, cairo_glyph_free> first;
    int count = 0;
};

/// Adds a box with round corners to the path, moved in from each side by the width of a border.
void addBox(cairo_t* canvas, const position& box, const litehtml::border_radiuses& radii,
            const litehtml::borders& inset = {}) {
    const double left = 1.0 * box.x + inset.left.width;
    const double top = 1.0 * box.y + inset.top.width;
    const double right = 1.0 * box.x + box.width - inset.right.width;
    const double bottom = 1.0 * box.y + box.height - inset.bottom.width;
    // Borders that fill the box leave no inside, so nothing is added to the path.
    if (right <= left || bottom <= top)
        return;
    int quarter = 0;
    const auto corner = [&](double x, double y, double outerRadius, int border) {
        // An inner edge curves less than the outer one: radius 10 inside a border of 4 becomes 6.
        // Half the shorter side is the most, so that two corners never overlap.
        const double radius = std::clamp(outerRadius - border, 0.0, std::min(right - left, bottom - top) / 2);
        // Cairo's angles start at the right and, with y pointing down, grow clockwise. Each call
        // takes the next quarter turn, so the corners have to be asked for from bottom right by
        // way of bottom left and top left to top right.
        const double from = quarter++ * std::numbers::pi / 2;
        // The centre lies one radius inside the corner. Cairo joins each arc to the one before by
        // a straight line, which makes the sides.
        cairo_arc(canvas, x == left ? x + radius : x - radius, y == top ? y + radius : y - radius, radius, from,
                  from + std::numbers::pi / 2);
    };
    // Without this, a line would run from the end of an earlier box in the same path to this one.
    cairo_new_sub_path(canvas);
    corner(right, bottom, radii.bottom_right_x, inset.right.width);
    corner(left, bottom, radii.bottom_left_x, inset.left.width);
    corner(left, top, radii.top_left_x, inset.left.width);
    corner(right, top, radii.top_right_x, inset.right.width);
    cairo_close_path(canvas);
}

} // namespace

void Painter::paintOnto(Image& target, double pixelsPerPagePixel) {
    // All four bytes at 255 make opaque white, which shows wherever the page paints no background.
    std::ranges::fill(target.pixels, 255);
    // The canvas holds its own reference to the surface, so the handle may go at once. The
    // target's pixels have to stay where they are for as long as the canvas draws.
    canvas_.reset(cairo_create(surfaceOver(target).get()));
    // From here on coordinates are page pixels, as the library gives them.
    cairo_scale(canvas_.get(), pixelsPerPagePixel, pixelsPerPagePixel);
    // Under this rule two nested boxes in one path fill only the ring between them, which
    // `draw_borders` counts on.
    cairo_set_fill_rule(canvas_.get(), CAIRO_FILL_RULE_EVEN_ODD);
}

void Painter::setColor(const litehtml::web_color& color) {
    cairo_set_source_rgba(canvas_.get(), color.blue / 255.0, color.green / 255.0, color.red / 255.0,
                          color.alpha / 255.0);
}

Painter::Id Painter::create_font(const char* families, int size, int weight, litehtml::font_style style,
                                 unsigned decoration, litehtml::font_metrics* metrics) {
    // The size comes from the page and may be anything. The clamped one is used for the letters
    // and the x-height alike.
    size = std::clamp(size, 1, kLargestFont);
    const Handle<cairo_font_face_t, cairo_font_face_destroy> face(cairo_toy_font_face_create(
        kindOfFont(families), style == litehtml::fontStyleItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
    // Without hinting a word is as wide at every scale, and grey edges do not mind that red and blue are swapped.
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_matrix_t scale;
    cairo_matrix_t identity;
    // The size goes into the font's matrix and the canvas counts as unscaled, so that measures
    // come out in page pixels, whatever scale is painted later.
    cairo_matrix_init_scale(&scale, size, size);
    cairo_matrix_init_identity(&identity);

    Font& font = fonts_.emplace_back();
    font.letters.reset(cairo_scaled_font_create(face.get(), &scale, &identity, options.get()));
    font.decoration = decoration;
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(font.letters.get(), &extents);
    font.metrics.ascent = litehtml::round_d(extents.ascent);
    font.metrics.descent = litehtml::round_d(extents.descent);
    // The sum of the rounded parts, not a rounded sum, so that the baseline found from the descent
    // leaves exactly the ascent above it.
    font.metrics.height = font.metrics.ascent + font.metrics.descent;
    // An estimate, rounded down: 8 for a size of 16, 7 for 15.
    font.metrics.x_height = size / 2;
    if (metrics)
        *metrics = font.metrics;
    // The count after adding is the id: the first font gets 1 and lies at index 0.
    return fonts_.size();
}

int Painter::text_width(const char* text, Id font) {
    if (font == 0)
        return 0;
    cairo_scaled_font_t* letters = fonts_[font - 1].letters.get();
    const Glyphs glyphs(letters, text);
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(letters, glyphs.first.get(), glyphs.count, &extents);
    // The advance includes spaces, which have no ink, so a lone space still has a width.
    return litehtml::round_d(extents.x_advance);
}

void Painter::transform_text(std::string& text, litehtml::text_transform how) {
    // Capitalising stops after the first byte, so `word` becomes `Word`; the other ways run to the
    // end.
    const auto end = how == litehtml::text_transform_capitalize && !text.empty() ? text.begin() + 1 : text.end();
    // Taken as unsigned, because `std::tolower` and `std::toupper` are undefined for negative
    // values, which bytes beyond ASCII may be.
    std::transform(text.begin(), end, text.begin(), [how](unsigned char letter) {
        return how == litehtml::text_transform_lowercase ? std::tolower(letter) : std::toupper(letter);
    });
}

void Painter::get_image_size(const char* source, const char* base, litehtml::size& size) {
    const Image* image = picture(source, base);
    // A picture that is lacking or cannot be decoded has no size of its own.
    size.width = image ? image->width : 0;
    size.height = image ? image->height : 0;
}

void Painter::draw_text(Id, const char* text, Id id, litehtml::web_color color, const position& box) {
    if (id == 0)
        return;
    const Font& font = fonts_[id - 1];
    const Glyphs glyphs(font.letters.get(), text);
    cairo_t* canvas = canvas_.get();
    cairo_save(canvas);
    // Moves the origin to the baseline: a box at 10, 20 high, with a descent of 4 puts it at 26.
    // Below it y is positive, so the underline goes there and the line through the letters lies at
    // a negative y.
    cairo_translate(canvas, box.x, 1.0 * box.y + box.height - font.metrics.descent);
    setColor(color);
    cairo_set_scaled_font(canvas, font.letters.get());
    cairo_show_glyphs(canvas, glyphs.first.get(), glyphs.count);
    // One pixel for each 18 of height, so 2 at 36, and never less than 1.
    const int thickness = std::max(1, font.metrics.height / 18);
    if (font.decoration & litehtml::font_decoration_underline)
        cairo_rectangle(canvas, 0, thickness + 1, box.width, thickness);
    if (font.decoration & litehtml::font_decoration_linethrough)
        cairo_rectangle(canvas, 0, -font.metrics.x_height / 2.0 - thickness, box.width, thickness);
    cairo_fill(canvas);
    cairo_restore(canvas);
}

/// Numbers and letters come as text, so this is only asked for the shapes.
void Painter::draw_list_marker(Id, const litehtml::list_marker& marker) {
    litehtml::border_radiuses radii;
    // `addBox` cuts this radius to half the side, which rounds a square box into a disc.
    if (marker.marker_type != litehtml::list_style_type_square)
        radii.top_left_x = radii.top_right_x = radii.bottom_left_x = radii.bottom_right_x = marker.pos.width;
    setColor(marker.color);
    addBox(canvas_.get(), marker.pos, radii);
    cairo_fill(canvas_.get());
}

void Painter::draw_background(Id, const litehtml::background_paint& paint) {
    cairo_t* canvas = canvas_.get();
    cairo_save(canvas);
    // The root's background covers the whole canvas. Others are held to the rounded border box and
    // the clip box at once, since each clip narrows the one before and empties the path for the
    // next.
    if (!paint.is_root) {
        addBox(canvas, paint.border_box, paint.border_radius);
        cairo_clip(canvas);
        addBox(canvas, paint.clip_box, {});
        cairo_clip(canvas);
    }
    setColor(paint.color);
    cairo_paint(canvas);
    Image* image = paint.image.empty() ? nullptr : picture(paint.image.c_str(), paint.baseurl.c_str());
    // A size of zero would give a scale that cannot be inverted, and Cairo then puts the canvas
    // into an error state in which it draws no more.
    if (image && paint.image_size.width > 0 && paint.image_size.height > 0)
        drawPicture(*image, paint);
    cairo_restore(canvas);
}

// Moves and scales the canvas without undoing it, so the caller has to save before and restore
// after.
void Painter::drawPicture(Image& image, const litehtml::background_paint& paint) {
    using namespace litehtml;
    cairo_t* canvas = canvas_.get();
    const auto [width, height] = paint.image_size;
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_translate(canvas, paint.position_x, paint.position_y);
    // Measured after the move, so these bounds are relative to the picture's corner, as are the
    // limits set below.
    cairo_clip_extents(canvas, &left, &top, &right, &bottom);
    // A direction without repetition shrinks to one picture, while a repeating one keeps the
    // bounds of the clip.
    if (paint.repeat == background_repeat_no_repeat || paint.repeat == background_repeat_repeat_y)
        left = 0, right = width;
    if (paint.repeat == background_repeat_no_repeat || paint.repeat == background_repeat_repeat_x)
        top = 0, bottom = height;
    // Added before the scaling, so the rectangle is in page pixels. The scale then acts on the
    // picture alone: 100 pixels shown at 50 are drawn at 0.5.
    cairo_rectangle(canvas, left, top, right - left, bottom - top);
    cairo_scale(canvas, 1.0 * width / image.width, 1.0 * height / image.height);
    cairo_set_source_surface(canvas, surfaceOver(image).get(), 0, 0);
    // For a single picture, padding keeps the smoothing from blending its edges with the emptiness
    // around it.
    cairo_pattern_set_extend(cairo_get_source(canvas),
                             paint.repeat == background_repeat_no_repeat ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
    cairo_fill(canvas);
}

/// Every style of border is drawn solid. Each side fills the ring as far as the mitres at its two corners.
void Painter::draw_borders(Id, const litehtml::borders& borders, const position& box, bool /*root*/) {
    struct Side {
        const litehtml::border& border;
        /// The corner at which it starts, going clockwise, and the direction of the mitre there.
        double x, y, inX, inY;
    };
    const double left = borders.left.width, top = borders.top.width;
    const double right = borders.right.width, bottom = borders.bottom.width;
    const double x = box.x, y = box.y, endX = x + box.width, endY = y + box.height;
    // Clockwise, so that each side ends where the next begins. With a left border of 4 and a top
    // one of 2, the mitre at the top left points along (4, 2).
    const std::array sides{Side{borders.top, x, y, left, top}, Side{borders.right, endX, y, -right, top},
                           Side{borders.bottom, endX, endY, -right, -bottom},
                           Side{borders.left, x, endY, left, -bottom}};
    // The mitres are drawn out until they meet, so that they also divide round corners.
    const double reach = std::min(box.width / std::max(left + right, 1.0), box.height / std::max(top + bottom, 1.0));
    cairo_t* canvas = canvas_.get();
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Side& side = sides[index];
        const Side& next = sides[(index + 1) % sides.size()];
        // The styles for no border and a hidden one come first in the enumeration.
        if (side.border.width <= 0 || side.border.style <= litehtml::border_style_hidden)
            continue;
        cairo_save(canvas);
        cairo_move_to(canvas, side.x, side.y);
        cairo_line_to(canvas, next.x, next.y);
        cairo_line_to(canvas, next.x + reach * next.inX, next.y + reach * next.inY);
        cairo_line_to(canvas, side.x + reach * side.inX, side.y + reach * side.inY);
        cairo_clip(canvas);
        // The outer and the inner box share one path, so the even-odd rule fills the ring between
        // them. If the borders leave no inside, the second adds nothing and the whole box is
        // filled.
        addBox(canvas, box, borders.radius);
        addBox(canvas, box, borders.radius, borders);
        setColor(side.border.color);
        cairo_fill(canvas);
        cairo_restore(canvas);
    }
}

void Painter::set_clip(const position& box, const litehtml::border_radiuses& radii, bool, bool) {
    // This state stays on the stack after the call, so the clip holds for what is drawn next and a
    // nested one narrows it further. Each call needs a restore to match.
    cairo_save(canvas_.get());
    // A box without area adds no path, and clipping to an empty path lets nothing through.
    addBox(canvas_.get(), box, radii);
    cairo_clip(canvas_.get());
}

} // namespace engine::web
