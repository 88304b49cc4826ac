#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

#include <array>
#include <memory>

namespace engine {

/// An image that a display can draw. It lives for as long as any frame refers to it.
struct Texture {
    virtual ~Texture() = default;
    Size size;
};

enum class Blend {
    Normal,
    Additive,
    /// Keeps what is already drawn only as far as the quad is opaque. For use inside a group.
    Mask,
};

/// Four corners on screen: lower left, lower right, upper right, upper left.
struct Quad {
    std::array<Vec2, 4> corners;
    std::array<Color, 4> colors;
    /// Without a texture the quad is filled with its colours.
    const Texture* texture = nullptr;
    /// The texture's pixels to show, counted from its top left.
    Rect source;
    Blend blend = Blend::Normal;

    static Quad of(const Rect& rect, const Transform& toScreen, Color color) {
        return {{toScreen({rect.x, rect.y}), toScreen({rect.right(), rect.y}), toScreen({rect.right(), rect.top()}),
                 toScreen({rect.x, rect.top()})},
                {color, color, color, color}};
    }
};

/// Bits per pixel of the drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

enum class ResolutionPolicy {
    /// The design height fills the screen, and the design width follows the screen's shape.
    FixedHeight,
    /// The whole design area is shown, with borders where the screen's shape differs.
    ShowAll,
};

/// Where frames are drawn, in design units. This class has the geometry and draws nothing, which is all that most tests
/// need; `Window` is the real one.
class Display {
public:
    explicit Display(Size pixels) : pixels_(pixels), designSize_(pixels) {}
    virtual ~Display() = default;

    /// What the next window is made with.
    static inline SurfaceAttributes surfaceAttributes;

    void setDesignResolution(Size size, ResolutionPolicy policy);
    /// The size of the visible area, whose origin is always (0, 0).
    Size designSize() const { return designSize_; }
    /// The pixels that the design area covers, counted from the top left.
    Rect viewport() const;
    Vec2 toDesign(Vec2 pixel) const;

    bool isShown() const { return shown_; }
    virtual void show(const std::string& /*title*/) { shown_ = true; }

    /// Of the image's size, but blank until it is filled. The image's pixels are not read.
    virtual std::shared_ptr<const Texture> makeTextureFor(const Image& image);
    /// Puts the image's pixels into the texture's rows from `top` down, as wide as the texture.
    virtual void fill(const Texture& /*texture*/, const Image& /*image*/, int /*top*/) {}

    virtual void beginFrame() {}
    virtual void draw(const Quad& /*quad*/) {}
    /// Until the matching `popClip`, nothing is drawn outside `box`.
    virtual void pushClip(const Rect& /*box*/) {}
    virtual void popClip() {}
    /// What is drawn between these two is put together apart, so that a mask cuts only that. Groups do not nest.
    virtual void beginGroup() {}
    virtual void endGroup() {}
    /// The frame as drawn so far.
    virtual std::optional<Image> capture() { return std::nullopt; }
    virtual void present() {}

protected:
    Size pixels_;

private:
    Size designSize_;
    bool shown_ = false;
};

} // namespace engine
