/*
 * Draws quads through SDL's renderer on an OpenGL window. `Window::open` sets up SDL and hands the
 * window and renderer over in a `Device`, which the textures share. A frame runs from
 * `beginFrame`, which measures the window and sets `toPixels_` and the first clip, through `draw`,
 * the clips and the groups, to `present`. The drawing in between relies on that transform, and on
 * a clip stack that is not empty.
 */
#include "engine/graphics/Window.h"

#include "engine/base/Log.h"
#include "engine/graphics/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace engine {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Textures share it with the window, so it does not matter which of them goes first.
struct Window::Device {
    // Members are destroyed from the last to the first: the group's texture, the renderer, the
    // window, and then the video system that they need.
    struct Video {
        bool ready = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    /// What groups are drawn into. Made at the first need, and again when the window's size changes.
    TextureHandle group;
};

namespace {

struct WindowTexture final : Texture {
    // Must stay above `handle`: the texture is then destroyed first, while the renderer that it
    // belongs to is still there.
    std::shared_ptr<Window::Device> device;
    TextureHandle handle;
};

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

/// For colours that are already multiplied by their alpha.
SDL_BlendMode blendMode(Blend blend) {
    // Indexed by `Blend`, so the order must be that of its values. The first lays the source over
    // the target, the second adds the two, and the third only scales the target by the source's
    // alpha: at alpha 128, 200 becomes about 100.
    static const std::array modes{blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA),
                                  blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE),
                                  blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA)};
    return modes[static_cast<std::size_t>(blend)];
}

// Rounds the edges, not the size, so that boxes sharing an edge leave neither gap nor overlap: one
// from 0.4 to 10.6 covers 0 to 11, and the next starts at 11.
SDL_Rect wholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.top()) - round(rect.y)};
}

Size sizeForDesktop() {
    constexpr Size kPreferred{1366, 768};
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kPreferred;
    // On 1280 x 720 the two factors are about 0.89 and 0.84, and the smaller gives 1152 x 648.
    const float scale = std::min({1.0F, 0.95F * desktop.w / kPreferred.width, 0.9F * desktop.h / kPreferred.height});
    return {std::floor(kPreferred.width * scale), std::ceil(kPreferred.height * scale)};
}

/// A size asked for, made small enough for the screen, in the same shape as far as no side goes below the smallest. A
/// driver that shows nothing has no screen to fit, only a largest size past which frames would cost seconds.
Size withinScreen(Size asked) {
    constexpr Size kLargest{3840, 2160};
    Size room = kLargest;
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    if (SDL_Rect desktop; driver != "offscreen" && driver != "dummy" && SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        room = {std::min(room.width, static_cast<float>(desktop.w)),
                std::min(room.height, static_cast<float>(desktop.h))};
    // For 3840 x 1000 on a 1920 x 1080 screen the scale is 0.5, which gives 1920 x 500.
    const float scale = std::min({1.0F, room.width / asked.width, room.height / asked.height});
    if (scale == 1.0F)
        return asked;
    const auto fit = [scale](float side) { return std::max(std::floor(side * scale), Window::kSmallestSide); };
    const Size fitted{fit(asked.width), fit(asked.height)};
    log::info("the window is {} x {}, as large as the screen allows", fitted.width, fitted.height);
    return fitted;
}

// Must run before the window is made, as SDL reads these settings then.
void requestSurface(const SurfaceAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
    // The version that the renderer wants. With any other it would make the window a second time.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
}

} // namespace

std::unique_ptr<Window> Window::open(const Options& options) {
    // Left to itself, SDL falls back on drivers that show nothing, and Wayland complains where it has no folder to look
    // in. SDL_VIDEODRIVER in the environment still wins over this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // Naming a driver turns SDL's batching off unless it is asked for, as the next line does.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto device = std::make_shared<Device>();
    if (!device->video.ready) {
        log::error("cannot open a window: there is no display");
        return nullptr;
    }
    requestSurface(surfaceAttributes);
    Size size = options.size ? withinScreen(*options.size) : sizeForDesktop();
    if (SDL_DisplayMode desktop; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        size = {static_cast<float>(desktop.w), static_cast<float>(desktop.h)};
    // Hidden until `show` has set the title. With high DPI allowed, the renderer may have more
    // pixels than the window has units, so `measure` and `mouseToDesign` ask for different sizes.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    device->window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (device->window)
        device->renderer.reset(SDL_CreateRenderer(device->window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!device->renderer) {
        log::error("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    // Asked for only where the driver has it: SDL would otherwise imitate it with pauses of its own.
    SDL_GL_SetSwapInterval(1);
    if (const Surface icon(options.icon.empty() ? nullptr : IMG_Load(options.icon.c_str())); icon)
        SDL_SetWindowIcon(device->window.get(), icon.get());
    return std::make_unique<Window>(std::move(device));
}

// Design units start out as pixels, whose number is known only once `device_` is set.
Window::Window(std::shared_ptr<Device> device) : Display({}), device_(std::move(device)) {
    measure();
    setDesignResolution(pixels_, ResolutionPolicy::ShowAll);
}

void Window::measure() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    const Size size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    // The group's texture has the window's size, so it goes with the old size, and `beginGroup`
    // makes another.
    if (std::exchange(pixels_, size) != size)
        device_->group.reset();
}

SDL_Renderer* Window::renderer() const {
    return device_->renderer.get();
}

Vec2 Window::fractionToDesign(Vec2 fraction) const {
    return toDesign({fraction.x * pixels_.width, fraction.y * pixels_.height});
}

Vec2 Window::mouseToDesign(int x, int y) const {
    int width = 1;
    int height = 1;
    // The mouse comes in window units. In a window of 800 units and 1600 pixels, x = 400 is the
    // fraction 0.5 and so pixel 800.
    SDL_GetWindowSize(device_->window.get(), &width, &height);
    return fractionToDesign({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

void Window::show(const std::string& title) {
    Display::show(title);
    SDL_SetWindowTitle(device_->window.get(), title.c_str());
    SDL_ShowWindow(device_->window.get());
}

// Only makes room for the pixels, which `fill` puts in. Where SDL fails, the handle stays null:
// `fill` logs that, and `draw` leaves the texture out.
std::shared_ptr<const Texture> Window::makeTextureFor(const Image& image) {
    auto texture = std::make_shared<WindowTexture>();
    texture->size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    texture->device = device_;
    texture->handle.reset(
        SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    return texture;
}

void Window::fill(const Texture& texture, const Image& image, int top) {
    SDL_Texture* handle = static_cast<const WindowTexture&>(texture).handle.get();
    const SDL_Rect rows{0, top, image.width, image.height};
    if (SDL_UpdateTexture(handle, &rows, image.pixels.data(), 4 * image.width) != 0)
        log::error("cannot make a texture: {}", SDL_GetError());
}

void Window::beginFrame() {
    measure();
    const Rect view = viewport();
    // Design y grows upwards and pixel y downwards. With a view 1280 high starting at pixel 100,
    // and a design height of 640, y = 0 lands on 1380 and y = 640 on 100.
    toPixels_ = {{view.width / designSize().width, 0}, {0, -view.height / designSize().height}, {view.x, view.top()}};
    clips_.assign(1, view);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
    applyClip();
}

void Window::draw(const Quad& quad) {
    SDL_Texture* texture = quad.texture ? static_cast<const WindowTexture*>(quad.texture)->handle.get() : nullptr;
    if (clips_.back().empty() || (quad.texture && !texture))
        return;
    if (texture)
        SDL_SetTextureBlendMode(texture, blendMode(quad.blend));
    else
        SDL_SetRenderDrawBlendMode(renderer(), blendMode(quad.blend));

    const Size size = texture ? quad.texture->size : Size{1, 1};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vec2 at = toPixels_(quad.corners[corner]);
        const std::uint8_t alpha = quad.colors[corner].a;
        // The texture's pixels carry their own alpha already, and fading must scale colour and
        // alpha alike.
        const Color color = quad.colors[corner] * Color{alpha, alpha, alpha};
        // Corners run from the lower left by way of the lower right. `source` counts downwards, so
        // its `top()` is the lower edge: for x 10, y 20 and 30 x 40 pixels, corner 0 reads (10,
        // 60) and corner 2 (40, 20).
        const float u = corner == 1 || corner == 2 ? quad.source.right() : quad.source.x;
        const float v = corner < 2 ? quad.source.top() : quad.source.y;
        vertices[corner] = {{at.x, at.y}, {color.r, color.g, color.b, alpha}, {u / size.width, v / size.height}};
    }
    static constexpr std::array kTriangles{3, 2, 1, 3, 1, 0};
    SDL_RenderGeometry(renderer(), texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

void Window::pushClip(const Rect& box) {
    // A clip can only narrow the one below it: 60 to 160 within 0 to 100 leaves 60 to 100. Boxes
    // that do not meet leave nothing to draw in.
    const SDL_Rect outer = wholePixels(clips_.back());
    const SDL_Rect inner = wholePixels(toPixels_.boxAround(box));
    SDL_Rect both{};
    SDL_IntersectRect(&outer, &inner, &both);
    clips_.push_back({static_cast<float>(both.x), static_cast<float>(both.y), static_cast<float>(both.w),
                      static_cast<float>(both.h)});
    applyClip();
}

void Window::popClip() {
    clips_.pop_back();
    applyClip();
}

void Window::applyClip() {
    const SDL_Rect clip = wholePixels(clips_.back());
    SDL_RenderSetClipRect(renderer(), &clip);
}

// There is one texture for groups, so a group must end before the next begins. It is as large as
// the window, so `toPixels_` and the clips hold in it unchanged.
void Window::beginGroup() {
    if (!device_->group) {
        device_->group.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               static_cast<int>(pixels_.width), static_cast<int>(pixels_.height)));
        SDL_SetTextureBlendMode(device_->group.get(), blendMode(Blend::Normal));
    }
    SDL_SetRenderTarget(renderer(), device_->group.get());
    // SDL keeps a clip for each render target, so it is set again after the switch.
    applyClip();
    const SDL_Rect area = wholePixels(clips_.back());
    // Without blending, the clear colour replaces what an earlier group left, but only within the
    // clip.
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 0);
    SDL_RenderFillRect(renderer(), &area);
}

void Window::endGroup() {
    SDL_SetRenderTarget(renderer(), nullptr);
    applyClip();
    // The clip must be the one that `beginGroup` cleared by; a wider one would bring up what an
    // earlier group left.
    if (const SDL_Rect area = wholePixels(clips_.back()); !SDL_RectEmpty(&area))
        SDL_RenderCopy(renderer(), device_->group.get(), &area, &area);
}

// Must come before `present`, after which SDL no longer vouches for the drawn pixels. Any bars
// beside the view are in the picture too.
std::optional<Image> Window::capture() {
    Image image{static_cast<int>(pixels_.width), static_cast<int>(pixels_.height), {}};
    image.pixels.resize(std::size_t{4} * image.width * image.height);
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * image.width) != 0)
        return std::nullopt;
    return image;
}

void Window::present() {
    SDL_RenderPresent(renderer());
}

} // namespace engine
