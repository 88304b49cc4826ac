// What the engine itself costs. Each comparison takes turns frame by frame, so that a busy machine slows both sides
// alike.

#include "bench/Finish.h"
#include "bench/Stopwatch.h"
#include "engine/actions/Actions.h"
#include "engine/app/Engine.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Window.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace engine;

constexpr Size kScreen{1366, 768};
constexpr int kSpriteSide = 160;
constexpr int kSprites = 60;

// Each byte of a pixel gets the same level, alpha too, so 255 is opaque white and 200 a slightly
// see-through grey. Starting the product with a `std::size_t` keeps all of it out of `int`.
Image filled(int width, int height, std::uint8_t level) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, level)};
}

// Ten to a row, with centres 129 across and 113.6 down, both less than a sprite's side of 160, so
// neighbours overlap. Sprite 59 lands in column 9 of row 5, at 1261 by 668, still inside the
// screen.
Vec2 placeOf(int sprite) {
    const int row = sprite / 10;
    return {100 + 129 * static_cast<float>(sprite % 10), 100 + 113.6F * static_cast<float>(row)};
}

/// The reference frame, as a program without an engine would draw it.
class BareFrame {
public:
    BareFrame(SDL_Renderer* renderer, const Image& background, const Image& sprite)
        : renderer_(renderer), background_(upload(background)), sprite_(upload(sprite)) {}

    void draw() {
        // A degree a frame matches the engine's sprites, which turn 360 degrees in six seconds, at
        // sixty frames a second.
        ++degrees_;
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, background_.get(), nullptr, nullptr);
        for (int index = 0; index < kSprites; ++index) {
            const Rect box = Rect::around(placeOf(index), {kSpriteSide, kSpriteSide});
            const SDL_FRect target{box.x, box.y, box.width, box.height};
            SDL_RenderCopyExF(renderer_, sprite_.get(), nullptr, &target, degrees_, nullptr, SDL_FLIP_NONE);
        }
    }

private:
    using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

    TextureHandle upload(const Image& image) const {
        TextureHandle texture(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), 4 * image.width);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        return texture;
    }

    // Stays before the textures: members are initialised in this order, and `upload` already needs
    // the renderer for both.
    SDL_Renderer* renderer_;
    TextureHandle background_;
    TextureHandle sprite_;
    double degrees_ = 0;
};

void ReferenceFrame(benchmark::State& state) {
    // The final 0 leaves a driver alone that the environment already names. This has to come
    // before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = Window::open({.size = kScreen});
    if (!window)
        return state.SkipWithError("there is no display");
    SDL_Renderer* renderer = window->renderer();
    const support::TempFolder folder;
    Engine engine({folder.path(), folder.path()}, std::move(window), std::make_unique<Speaker>());

    const Image background = filled(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height), 255);
    const Image picture = filled(kSpriteSide, kSpriteSide, 200);
    // Made after the engine, so that its textures are destroyed before the engine and the renderer
    // they belong to.
    BareFrame bare(renderer, background, picture);
    auto scene = std::make_unique<Scene>("Reference");
    scene->add(std::make_unique<Sprite>(engine.frames().fromImage(background, {})))->setPosition(kScreen.center());
    const FrameRef frame = engine.frames().fromImage(picture, {});
    for (int index = 0; index < kSprites; ++index) {
        Sprite* sprite = scene->add(std::make_unique<Sprite>(frame));
        sprite->setPosition(placeOf(index));
        sprite->run(forever(rotateBy(6, 360)));
    }
    engine.stage().runScene(std::move(scene));

    Stopwatch bareTime;
    Stopwatch engineTime;
    for ([[maybe_unused]] auto round : state) {
        // Both laps end with the same pixel read back, so each includes the drawing itself and not
        // just the handing over of commands.
        bareTime.time([&] {
            bare.draw();
            SDL_RenderPresent(renderer);
            finishDrawing(renderer);
        });
        engineTime.time([&] {
            engine.frame();
            engine.draw();
            finishDrawing(renderer);
        });
    }
    state.counters = {{"bare_ms", bareTime.percentile(50)},
                      {"engine_ms", engineTime.percentile(50)},
                      {"ratio", engineTime.percentile(50) / bareTime.percentile(50)}};
}
// At a degree a draw, 720 rounds turn the bare sprites twice round, so every angle weighs the
// same.
BENCHMARK(ReferenceFrame)->Iterations(720)->Unit(benchmark::kMillisecond);

void TenTimesTheNodes(benchmark::State& state) {
    const support::TempFolder folder;
    Engine engine({folder.path(), folder.path()}, std::make_unique<Display>(kScreen), std::make_unique<Speaker>());
    const FrameRef frame = engine.frames().fromImage(filled(8, 8, 255), {});
    // One round lasts a second and brings the node back to where it stood, so the crowd does not
    // drift however long it dances.
    const Action dance = forever(spawn(rotateBy(1, 90), sequence(moveBy(0.5F, {9, 0}), moveBy(0.5F, {-9, 0}))));

    struct Crowd {
        int nodes;
        Stage stage{};
        Stopwatch time{};
    };
    std::array crowds{Crowd{1000}, Crowd{10000}};
    for (Crowd& crowd : crowds) {
        auto scene = std::make_unique<Scene>("Crowd");
        for (int node = 0; node < crowd.nodes; ++node)
            scene->add(std::make_unique<Sprite>(frame), node % 7)->run(dance);
        crowd.stage.runScene(std::move(scene));
    }
    for ([[maybe_unused]] auto round : state)
        for (Crowd& crowd : crowds)
            // A second at a time, so that each crowd has the processor's cache to itself, as it would in a game.
            for (int frameNumber = 0; frameNumber < 60; ++frameNumber)
                crowd.time.time([&] {
                    // A lap is one update and one walk through the scene; no pixel is read back
                    // here.
                    crowd.stage.advance(engine.frameInterval());
                    crowd.stage.draw(engine.display());
                });
    const double few = crowds[0].time.percentile(50);
    const double many = crowds[1].time.percentile(50);
    // A ratio of 10 means that a node costs the same in either crowd; above that, a node costs
    // more in the larger one.
    state.counters = {{"1000_ms", few}, {"10000_ms", many}, {"ratio", many / few}};
}
BENCHMARK(TenTimesTheNodes)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
