#include "engine/graphics/Sdl.h"
#include "engine/scene/Clip.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/support/TestStage.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace support {
namespace {

constexpr Color kGreen{0, 255, 0};

/// Really draws, onto white, and reads the pixels back.
struct Drawing : testing::Test, TestStage {
    Drawing() : TestStage({.screen = {400, 300}, .drawing = true}) { layer->add(std::make_unique<ColorLayer>(kWhite)); }

    void render() {
        const std::string file = engine().files().writablePath() + "frame.png";
        ASSERT_TRUE(engine().screenshot(file));
        frame = Image::load(file).value();
    }

    /// Counted from the bottom left.
    Color pixel(int x, int y) const {
        const auto* rgba = &frame.pixels[std::size_t{4} * ((frame.height - 1 - y) * frame.width + x)];
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    /// The box around all that is not white.
    Rect inked() const {
        int left = frame.width, bottom = frame.height, right = 0, top = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (pixel(x, y) != kWhite)
                    std::tie(left, bottom, right, top) = std::tuple(std::min(left, x), std::min(bottom, y),
                                                                    std::max(right, x + 1), std::max(top, y + 1));
        return {float(left), float(bottom), float(right - left), float(top - bottom)};
    }

    Image frame;
};

TEST_F(Drawing, PicturesStandUprightWithTheirTintAndOpacity) {
    Sprite* sprite = add(*layer, engine().frames().fromImage({1, 2, {255, 255, 0, 255, 0, 0, 255, 255}}, ""), {50, 50});
    sprite->setScale(40);
    render();
    EXPECT_EQ(inked(), (Rect{30, 10, 40, 80}));
    EXPECT_EQ(pixel(50, 85), (Color{255, 255, 0}));
    sprite->setFlippedY(true);
    sprite->setColor(kRed);
    sprite->setOpacity(102);
    render();
    EXPECT_EQ(pixel(50, 15), (Color{255, 153, 153}));
}

TEST_F(Drawing, AScaledEdgeHasNoDarkFringe) {
    // White beside clear black, as a PNG file holds it.
    const std::string file = engine().files().writablePath() + "edge.png";
    ASSERT_TRUE((Image{3, 1, {255, 255, 255, 255, 255, 255, 255, 100, 0, 0, 0, 0}}.save(file)));
    add(*layer, engine().frames().fromFile(file), {200, 150})->setScale(50);
    render();
    for (int x = 100; x < 300; ++x)
        ASSERT_TRUE(pixel(x, 150).r >= 253) << x;
}

TEST_F(Drawing, AnAtlasPictureMatchesItsBoxAndOutlivesItsAtlas) {
    const std::string atlas = engine().files().writablePath() + "atlas";
    Image red{20, 20, {}};
    for (int index = 0; index < 400; ++index)
        red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
    red.save(atlas + ".png");
    std::string entry;
    for (const auto& [key, value] : std::map<std::string, int>{{"x", 2},
                                                               {"y", 2},
                                                               {"width", 10},
                                                               {"height", 6},
                                                               {"left", 5},
                                                               {"top", 1},
                                                               {"sourceWidth", 40},
                                                               {"sourceHeight", 20}})
        entry += "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
    replaceFile(atlas + ".plist",
                "<plist><dict><key>frames</key><dict><key>a</key><dict>" + entry + "</dict></dict></dict></plist>");

    engine().frames().loadAtlas(atlas);
    const Sprite* sprite = add(*layer, engine().frames().find("a"), {120, 110});
    engine().frames().unloadAtlas(atlas);
    EXPECT_EQ(engine().frames().find("a"), nullptr);
    render();
    EXPECT_EQ(sprite->boundingBox(), (Rect{100, 100, 40, 20}));
    EXPECT_EQ(inked(), (Rect{105, 113, 10, 6}));
}

TEST_F(Drawing, ClipsCutByRectangleByAlphaAndByProgress) {
    auto* outer = layer->add(std::make_unique<RectClip>(Rect{10, 20, 100, 50}));
    outer->add(std::make_unique<RectClip>(Rect{60, 0, 300, 300}))->add(std::make_unique<ColorLayer>(kRed));
    outer->add(std::make_unique<RectClip>(Rect{200, 200, 50, 50}))->add(std::make_unique<ColorLayer>(kRed));
    render();
    EXPECT_EQ(inked(), (Rect{60, 20, 50, 50}));
    outer->removeFromParent();

    auto* bar = layer->add(std::make_unique<ProgressBar>(plain("bar", 200, 10, kRed)));
    bar->setPosition({200, 100});
    bar->run(progressTo(0.1F, 25));
    step(0.1);
    render();
    EXPECT_EQ(inked(), (Rect{100, 95, 50, 10}));
    bar->removeFromParent();

    auto stencil = std::make_unique<Sprite>(engine().frames().fromImage({2, 1, {0, 0, 0, 255, 0, 0, 0, 0}}, ""));
    stencil->setPosition({200, 150});
    stencil->setScale(80);
    layer->add(std::make_unique<StencilClip>(std::move(stencil)))->add(std::make_unique<ColorLayer>(kGreen));
    render();
    EXPECT_EQ(pixel(130, 150), kGreen);
    EXPECT_EQ(pixel(270, 150), kWhite);
    EXPECT_EQ(pixel(130, 250), kWhite);
}

TEST_F(Drawing, TextWrapsAlignsAndStaysInItsBox) {
    const auto show = [&](const std::string& text, TextStyle style, Color color = kBlue) {
        style.font = "fonts/Dimbo.ttf";
        Label* label = layer->add(std::make_unique<Label>(text, style, color));
        label->setPosition({200, 150});
        render();
        label->removeFromParent();
        return inked();
    };
    const Rect word = show("Héllo", {.box = {200, 100}, .align = Align::Left, .verticalAlign = VerticalAlign::Top});
    EXPECT_NEAR(word.x, 100, 3);
    EXPECT_NEAR(word.top(), 200, 8);
    EXPECT_NEAR(show("Héllo", {.box = {200, 100}, .align = Align::Right}).right(), 300, 3);
    EXPECT_GT(show("Héllo Héllo", {.box = {word.width + 20, 100}}).height, 2 * word.height);
    for (const std::string& flood :
         {std::string(5000, 'W'), std::string("\xff\xfe ") + std::string(900, '\x80') + " end"}) {
        const Rect box = show(flood, {.box = {120, 60}});
        EXPECT_LE(box.width, 120);
        EXPECT_LE(box.height, 60);
    }
    EXPECT_NEAR(show("Héllo", {.outline = 3}, kWhite).width, word.width + 6, 2);
}

TEST_F(Drawing, ShowAllLeavesBordersAndAFadeGoesThroughBlack) {
    engine().display().setDesignResolution({100, 100}, ResolutionPolicy::ShowAll);
    render();
    EXPECT_EQ(pixel(49, 150), kBlack);
    EXPECT_EQ(pixel(50, 150), kWhite);
    EXPECT_EQ(pixel(350, 150), kBlack);
    EXPECT_EQ(engine().display().toDesign({50, 300}), (Vec2{0, 0}));

    auto next = std::make_unique<Scene>("Second");
    next->add(std::make_unique<GradientLayer>(kRed, kBlue));
    engine().stage().replaceScene(std::move(next), 0.2F);
    step(0.05);
    render();
    EXPECT_NEAR(pixel(200, 150).g, 128, 2);
    step(0.15);
    render();
    EXPECT_GT(pixel(52, 150).r, 250);
    EXPECT_GT(pixel(348, 150).b, 250);
}

TEST(Images, RubbishAndAbsurdSizesAreNoPictures) {
    const TempFolder folder;
    const auto png = [&](int width) {
        Image{width, 1, std::vector<std::uint8_t>(std::size_t{4} * width)}.save(folder / "a.png");
        return contentOf(folder / "a.png");
    };
    EXPECT_TRUE(Image::decode(png(Image::kLargestSide)));
    for (const std::string& bytes :
         {png(Image::kLargestSide + 1), png(10).substr(0, 40), std::string(), std::string("GIF89a"),
          std::string("\xff\xd8\xff\xe0"), std::string("<svg width='9' height='9'/>")})
        EXPECT_FALSE(Image::decode(bytes));
}

TEST(Images, AJpegCannotHideItsSizeBehindAFalseOne) {
    const TempFolder folder;
    const auto jpeg = [&](int width) {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, 1, 24, SDL_PIXELFORMAT_RGB24));
        IMG_SaveJPG(surface.get(), std::string(folder / "a.jpg").c_str(), 50);
        return contentOf(folder / "a.jpg").substr(2);
    };
    const std::string small = jpeg(10);
    std::string large = jpeg(Image::kLargestSide + 1);
    // After the marker FF D0, which has no length, the large one's first marker would pass for a length.
    large.resize(0xffe0);
    EXPECT_TRUE(Image::decode("\xff\xd8" + small));
    EXPECT_FALSE(Image::decode("\xff\xd8" + large));
    EXPECT_FALSE(Image::decode("\xff\xd8\xff\xd0" + large + small));
}

} // namespace
} // namespace support
