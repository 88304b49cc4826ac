#pragma once

#include "engine/graphics/Display.h"

struct SDL_Renderer;

namespace engine {

/// The real display: a window that SDL's OpenGL renderer draws into. It can be resized and keeps its picture's shape.
class Window final : public Display {
public:
    /// The least width and height that the host lets a window be asked for. Fitting a size to the screen shrinks no
    /// side below this; a size that fits is taken as it is.
    static constexpr float kSmallestSide = 200;

    struct Options {
        /// Without a size, the largest of the design's shape that suits the desktop.
        std::optional<Size> size;
        bool fullscreen = false;
        /// A picture file for the task bar.
        std::string icon;
    };

    /// Makes the window, hidden until `show`. Without a display it logs why and gives null.
    static std::unique_ptr<Window> open(const Options& options);

    struct Device;
    explicit Window(std::shared_ptr<Device> device);

    /// Where a point of the window lies in the design area. The point is in fractions of the window, from the top left.
    Vec2 fractionToDesign(Vec2 fraction) const;
    /// The same for a mouse position.
    Vec2 mouseToDesign(int x, int y) const;
    SDL_Renderer* renderer() const;

    void show(const std::string& title) override;
    std::shared_ptr<const Texture> makeTextureFor(const Image& image) override;
    void fill(const Texture& texture, const Image& image, int top) override;
    void beginFrame() override;
    void draw(const Quad& quad) override;
    void pushClip(const Rect& box) override;
    void popClip() override;
    void beginGroup() override;
    void endGroup() override;
    std::optional<Image> capture() override;
    void present() override;

private:
    void measure();
    void applyClip();

    std::shared_ptr<Device> device_;
    Transform toPixels_;
    /// In pixels. The first is the viewport.
    std::vector<Rect> clips_;
};

} // namespace engine
