#pragma once

#include "engine/base/Handle.h"
#include "engine/graphics/Image.h"

#include <cairo.h>
#include <litehtml/litehtml.h>

#include <deque>

namespace engine::web {

/// The half of what the layout library asks for that has to do with fonts and paint.
class Painter : public litehtml::document_container {
public:
    using Id = litehtml::uint_ptr;

    Id create_font(const char* families, int size, int weight, litehtml::font_style style, unsigned decoration,
                   litehtml::font_metrics* metrics) override;
    void delete_font(Id /*font*/) override {}
    int text_width(const char* text, Id font) override;
    int pt_to_px(int points) const override { return static_cast<int>(points * 96LL / 72); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(std::string& text, litehtml::text_transform how) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;

    void draw_text(Id, const char* text, Id font, litehtml::web_color color, const litehtml::position& box) override;
    void draw_list_marker(Id, const litehtml::list_marker& marker) override;
    void draw_background(Id, const litehtml::background_paint& paint) override;
    void draw_borders(Id, const litehtml::borders& borders, const litehtml::position& box, bool root) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override { cairo_restore(canvas_.get()); }

protected:
    ~Painter() = default;

    /// Null for a picture that the page has to do without.
    virtual Image* picture(const char* source, const char* base) = 0;
    /// From now on paint goes onto `target`, which is made white first.
    void paintOnto(Image& target, double pixelsPerPagePixel);

private:
    struct Font {
        Handle<cairo_scaled_font_t, cairo_scaled_font_destroy> letters;
        litehtml::font_metrics metrics;
        unsigned decoration;
    };

    void setColor(const litehtml::web_color& color);
    void drawPicture(Image& image, const litehtml::background_paint& paint);

    /// A font's id is its place here, counted from 1.
    std::deque<Font> fonts_;
    Handle<cairo_t, cairo_destroy> canvas_;
};

} // namespace engine::web
