/*
 * Draws small scenes, saves each as a screenshot, loads that back and compares single pixels or
 * the box around what was drawn with positions worked out by hand. The later tests leave the stage
 * out and give files directly to the two picture readers, Image for a whole picture and ImageRows
 * for bands of rows, to see what they refuse and that they agree with each other.
 */
#include "engine/graphics/Sdl.h"
#include "engine/scene/Clip.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/support/TestStage.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <random>

namespace support {
namespace {

constexpr Color kGreen{0, 255, 0};

/// Really draws, onto white, and reads the pixels back.
struct Drawing : testing::Test, TestStage {
    // `inked` relies on this white layer: whatever differs from it counts as drawn.
    Drawing() : TestStage({.screen = {400, 300}, .drawing = true}) { layer->add(std::make_unique<ColorLayer>(kWhite)); }

    // `pixel` and `inked` look at the frame stored here, so a change to the scene shows in them
    // only after another render.
    void render() {
        const std::string file = engine().files().writablePath() + "frame.png";
        ASSERT_TRUE(engine().screenshot(file));
        frame = Image::load(file).value();
    }

    /// Counted from the bottom left.
    Color pixel(int x, int y) const {
        // The rows are stored from the top with four bytes a pixel, so y 0 in a frame 300 high is
        // row 299.
        const auto* rgba = &frame.pixels[std::size_t{4} * ((frame.height - 1 - y) * frame.width + x)];
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    /// The box around all that is not white.
    Rect inked() const {
        // The box starts inside out, so the first inked pixel sets its four sides. Right and top
        // lie one past the last inked pixel, which makes their differences the width and height.
        // With nothing inked the size stays negative.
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
    // One yellow pixel above a blue one, scaled by 40, is 40 by 80 around (50, 50): x from 30 to
    // 70 and y from 10 to 90. Yellow at y 85 shows that the first row is on top.
    Sprite* sprite = add(*layer, engine().frames().fromImage({1, 2, {255, 255, 0, 255, 0, 0, 255, 255}}, ""), {50, 50});
    sprite->setScale(40);
    render();
    EXPECT_EQ(inked(), (Rect{30, 10, 40, 80}));
    EXPECT_EQ(pixel(50, 85), (Color{255, 255, 0}));
    // The flip brings yellow to the bottom, and the red tint leaves only its red. An opacity of
    // 102 is 0.4, so 0.6 of the white behind shows through: 0.6 * 255 = 153 in green and blue.
    sprite->setFlippedY(true);
    sprite->setColor(kRed);
    sprite->setOpacity(102);
    render();
    EXPECT_EQ(pixel(50, 15), (Color{255, 153, 153}));
}

TEST_F(Drawing, AScaledEdgeHasNoDarkFringe) {
    // White beside clear black, as a PNG file holds it.
    const std::string file = engine().files().writablePath() + "edge.png";
    // Smoothing between the half clear white and the clear black would darken the edge if the
    // colours were mixed without regard to their alpha.
    ASSERT_TRUE((Image{3, 1, {255, 255, 255, 255, 255, 255, 255, 100, 0, 0, 0, 0}}.save(file)));
    add(*layer, engine().frames().fromFile(file), {200, 150})->setScale(50);
    render();
    // The picture is 150 wide and spans x 125 to 275, so this row crosses both of its edges.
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
    // The entry describes a 10 by 6 piece cut out of a 40 by 20 picture, 5 from its left and 1
    // from its top.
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
    // The sprite takes its picture while the atlas is loaded and is drawn after the atlas has
    // gone.
    const Sprite* sprite = add(*layer, engine().frames().find("a"), {120, 110});
    engine().frames().unloadAtlas(atlas);
    EXPECT_EQ(engine().frames().find("a"), nullptr);
    render();
    // The box is that of the uncut picture, 40 by 20 around (120, 110). The ink starts 5 further
    // right, at 105, and ends 1 below the top of 120, so it spans y 113 to 119.
    EXPECT_EQ(sprite->boundingBox(), (Rect{100, 100, 40, 20}));
    EXPECT_EQ(inked(), (Rect{105, 113, 10, 6}));
}

TEST_F(Drawing, AnAtlasTallerThanABandShowsEachOfItsPictures) {
    // Three pictures, one low in each band of rows that the atlas is read in, and the last band a short one.
    constexpr std::array kColors{kRed, kGreen, kBlue};
    // Bands of 256, 256 and 248 rows.
    constexpr int kRows = 760;
    Image picture{4, kRows, {}};
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 4; ++column) {
            const Color color = kColors[row / 256];
            picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, 255});
        }
    std::string frames;
    // The pictures start at rows 200, 456 and 712, each 200 rows into its band. A reader that put
    // a band in the wrong place would show another colour or none.
    for (int band = 0; band < 3; ++band)
        frames += fmt::format("<key>{}</key><dict><key>x</key><integer>0</integer><key>y</key><integer>{}</integer>"
                              "<key>width</key><integer>4</integer><key>height</key><integer>4</integer>"
                              "<key>sourceWidth</key><integer>4</integer><key>sourceHeight</key><integer>4</integer>"
                              "</dict>",
                              band, band * 256 + 200);
    const std::string folder = engine().files().writablePath();
    for (const std::string atlas : {"prepared", "cold"}) {
        ASSERT_TRUE(picture.save(folder + atlas + ".png"));
        replaceFile(folder + atlas + ".plist",
                    "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    }
    // One is read ahead over a few frames, the other only when it is asked for.
    engine().frames().prepareAtlas(folder + "prepared");
    step(0.5);
    for (const std::string atlas : {"prepared", "cold"}) {
        engine().frames().loadAtlas(folder + atlas);
        // Four pixels scaled by 20 are 80 wide, so pictures 100 apart do not overlap.
        for (int band = 0; band < 3; ++band)
            add(*layer, engine().frames().find(std::to_string(band)), {100.0F + 100 * band, 150})->setScale(20);
        render();
        for (int band = 0; band < 3; ++band)
            EXPECT_EQ(pixel(100 + 100 * band, 150), kColors[band]) << atlas << " " << band;
        // Both atlases use the names 0, 1 and 2, so the first is unloaded before the second is
        // asked for them.
        engine().frames().unloadAtlas(folder + atlas);
    }
}

TEST_F(Drawing, AnAtlasWhosePictureBreaksOffIsNotLoaded) {
    const std::string atlas = engine().files().writablePath() + "atlas";
    Image noise{300, 600, {}};
    // Noise, which does not compress, so that the rows lie evenly along the file.
    std::minstd_rand random;
    for (int byte = 0; byte < 300 * 600 * 4; ++byte)
        noise.pixels.push_back(static_cast<std::uint8_t>(random() >> 8));
    ASSERT_TRUE(noise.save(atlas + ".png"));
    const std::string bytes = contentOf(atlas + ".png");
    // Two thirds of 600 rows is about row 400, which lies in the second band, rows 256 to 511. The
    // failure therefore comes after some of the picture has been read.
    replaceFile(atlas + ".png", bytes.substr(0, bytes.size() * 2 / 3));
    // Its header is whole, and so is its first band.
    ASSERT_TRUE(ImageRows::open(atlas + ".png")->read(256));
    replaceFile(atlas + ".plist", "<plist><dict><key>frames</key><dict><key>a</key><dict/></dict></dict></plist>");
    // The broken atlas is expected to log an error, which is looked for at the end.
    allowErrors();
    // The read-ahead meets the break first, and the load after it must still fail, so that "a" is
    // not found although the plist names it.
    engine().frames().prepareAtlas(atlas);
    step(0.5);
    engine().frames().loadAtlas(atlas);
    EXPECT_EQ(engine().frames().find("a"), nullptr);
    EXPECT_THAT(logged(), testing::Contains(testing::HasSubstr("cannot load the atlas " + atlas)));
}

TEST_F(Drawing, ClipsCutByRectangleByAlphaAndByProgress) {
    // The outer clip spans x 10 to 110 and y 20 to 70. The first inner clip starts at x 60, so 50
    // by 50 is left of the red.
    auto* outer = layer->add(std::make_unique<RectClip>(Rect{10, 20, 100, 50}));
    outer->add(std::make_unique<RectClip>(Rect{60, 0, 300, 300}))->add(std::make_unique<ColorLayer>(kRed));
    // This clip shares nothing with the outer one. An empty overlap has to hide its red, not leave
    // it uncut.
    outer->add(std::make_unique<RectClip>(Rect{200, 200, 50, 50}))->add(std::make_unique<ColorLayer>(kRed));
    render();
    EXPECT_EQ(inked(), (Rect{60, 20, 50, 50}));
    outer->removeFromParent();

    auto* bar = layer->add(std::make_unique<ProgressBar>(plain("bar", 200, 10, kRed)));
    bar->setPosition({200, 100});
    bar->run(progressTo(0.1F, 25));
    // The step lasts as long as the progress action, so the bar stands at 25 percent: 50 of its
    // 200, counted from its left end at x 100.
    step(0.1);
    render();
    EXPECT_EQ(inked(), (Rect{100, 95, 50, 10}));
    bar->removeFromParent();

    // The left pixel is opaque and the right one clear. Scaled by 80 they cover x 120 to 280 and y
    // 110 to 190, so green may show from 120 to 200 only. The stencil's own black is not drawn.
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
    // The label is removed again after the render, so that each call measures its own text alone.
    // The frame keeps the picture for `inked`.
    const auto show = [&](const std::string& text, TextStyle style, Color color = kBlue) {
        style.font = "fonts/Dimbo.ttf";
        Label* label = layer->add(std::make_unique<Label>(text, style, color));
        label->setPosition({200, 150});
        render();
        label->removeFromParent();
        return inked();
    };
    // The box is centred on the label's position, so it spans x 100 to 300 and y 100 to 200. The
    // tolerances allow for the space that a font leaves around its letters.
    const Rect word = show("Héllo", {.box = {200, 100}, .align = Align::Left, .verticalAlign = VerticalAlign::Top});
    EXPECT_NEAR(word.x, 100, 3);
    EXPECT_NEAR(word.top(), 200, 8);
    EXPECT_NEAR(show("Héllo", {.box = {200, 100}, .align = Align::Right}).right(), 300, 3);
    // The box is 20 wider than one word, too narrow for two, so the text has to wrap. With the gap
    // between the lines, it is more than twice as high as one word.
    EXPECT_GT(show("Héllo Héllo", {.box = {word.width + 20, 100}}).height, 2 * word.height);
    // One text has no place to break and the other is not valid UTF-8. Both have to stay within
    // the box.
    for (const std::string& flood :
         {std::string(5000, 'W'), std::string("\xff\xfe ") + std::string(900, '\x80') + " end"}) {
        const Rect box = show(flood, {.box = {120, 60}});
        EXPECT_LE(box.width, 120);
        EXPECT_LE(box.height, 60);
    }
    // White letters do not count as ink on white, so this measures the outline, which adds 3 on
    // either side.
    EXPECT_NEAR(show("Héllo", {.outline = 3}, kWhite).width, word.width + 6, 2);
}

TEST_F(Drawing, ShowAllLeavesBordersAndAFadeGoesThroughBlack) {
    // The square is enlarged three times to 300 by 300, which leaves 50 on either side: x 49 is
    // still border and x 50 is picture.
    engine().display().setDesignResolution({100, 100}, ResolutionPolicy::ShowAll);
    render();
    EXPECT_EQ(pixel(49, 150), kBlack);
    EXPECT_EQ(pixel(50, 150), kWhite);
    EXPECT_EQ(pixel(350, 150), kBlack);
    // This takes window coordinates, with y from the top, so the bottom left corner of the picture
    // is (50, 300).
    EXPECT_EQ(engine().display().toDesign({50, 300}), (Vec2{0, 0}));

    auto next = std::make_unique<Scene>("Second");
    next->add(std::make_unique<GradientLayer>(kRed, kBlue));
    engine().stage().replaceScene(std::move(next), 0.2F);
    // The first half of the fade darkens the old scene and the second brings up the new one. After
    // 0.05 of 0.2 seconds the old white is half dark, near 128.
    step(0.05);
    render();
    EXPECT_NEAR(pixel(200, 150).g, 128, 2);
    // This completes the 0.2 seconds, so the gradient shows undimmed, red at the left and blue at
    // the right.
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
    // The largest side is still accepted, and one pixel more is refused below.
    EXPECT_TRUE(Image::decode(png(Image::kLargestSide)));
    // Forty bytes hold the PNG signature and the whole header chunk, 33 bytes together, but not
    // the pixels, so a good header alone is not enough.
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
        // The two bytes FF D8 that start a JPEG are cut off, so that the checks can put other
        // bytes between them and the rest.
        return contentOf(folder / "a.jpg").substr(2);
    };
    const std::string small = jpeg(10);
    std::string large = jpeg(Image::kLargestSide + 1);
    // After the marker FF D0, which has no length, the large one's first marker would pass for a length.
    large.resize(0xffe0);
    EXPECT_TRUE(Image::decode("\xff\xd8" + small));
    EXPECT_FALSE(Image::decode("\xff\xd8" + large));
    // A reader that took a length after FF D0 would read the large picture's FF E0 as 65504, skip
    // just that many bytes and land on the small picture's first marker. It would then report a
    // width of 10.
    EXPECT_FALSE(Image::decode("\xff\xd8\xff\xd0" + large + small));
}

/// The file without the chunks that name its colour space, which libpng writes and many drawing programs leave out.
std::string withoutColourSpace(const std::string& png) {
    const auto byte = [&](std::size_t at) { return std::uint32_t{static_cast<std::uint8_t>(png[at])}; };
    // A PNG starts with eight signature bytes. Then come chunks of a length, a type and a
    // checksum, four bytes each, around the data, so a chunk with 4 bytes of data takes 16.
    std::string kept = png.substr(0, 8);
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t chunk = 12 + (byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3));
        // A chunk's checksum covers that chunk alone, so whole chunks can be left out without
        // touching the others.
        if (const std::string type = png.substr(at + 4, 4); type != "sRGB" && type != "gAMA" && type != "cHRM")
            kept += png.substr(at, chunk);
        at += chunk;
    }
    return kept;
}

TEST(Images, ABandAtATimeGivesTheSamePixelsAsTheWhole) {
    const TempFolder folder;
    // Rows that no band divides, and clear, half clear and opaque pixels of many colours.
    constexpr int kWidth = 5;
    constexpr int kHeight = 23;
    std::vector<std::uint8_t> rgba;
    // The fourth byte of a pixel is its alpha, which grows by 37 from pixel to pixel and wraps at
    // 256: 0, 37, 74 and so on.
    for (int byte = 0; byte < 4 * kWidth * kHeight; ++byte)
        rgba.push_back(static_cast<std::uint8_t>(byte % 4 == 3 ? byte / 4 * 37 % 256 : byte * 61 % 256));
    // Writes the same pixels in the given libpng format, reduced to the channels that the format
    // has, and returns the path of the file.
    const auto write = [&](const std::string& name, png_uint_32 format) {
        png_image png{.version = PNG_IMAGE_VERSION, .width = kWidth, .height = kHeight, .format = format};
        std::vector<std::uint8_t> pixels;
        std::vector<std::uint8_t> palette;
        const int channels = static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(format));
        for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
            const std::uint8_t* from = &rgba[std::size_t{4} * pixel];
            if (format & PNG_FORMAT_FLAG_COLORMAP) {
                // Eight colours, some of them see-through.
                pixels.push_back(static_cast<std::uint8_t>(pixel % 8));
            } else if (format & PNG_FORMAT_FLAG_LINEAR) {
                // A sixteen-bit sample is written as the same byte twice, so the byte order of the
                // machine makes no difference.
                for (int channel = 0; channel < channels; ++channel)
                    for (const std::uint8_t half : {from[channel], from[channel]})
                        pixels.push_back(half);
            } else {
                // Grey takes the red byte as its brightness.
                const bool grey = !(format & PNG_FORMAT_FLAG_COLOR);
                pixels.insert(pixels.end(), from, from + (grey ? 1 : 3));
                if (format & PNG_FORMAT_FLAG_ALPHA)
                    pixels.push_back(from[3]);
            }
        }
        // The alphas run from 0 to 252 in steps of 36. Formats without a palette have no entries
        // declared below and ignore these.
        for (int entry = 0; entry < 8; ++entry)
            palette.insert(palette.end(),
                           {static_cast<std::uint8_t>(entry * 30), 200, 7, static_cast<std::uint8_t>(entry * 36)});
        png.colormap_entries = format & PNG_FORMAT_FLAG_COLORMAP ? 8 : 0;
        png_alloc_size_t size = 0;
        // The first call has no buffer and only finds the size. The second one writes.
        EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, palette.data())) << name;
        std::string bytes(size, '\0');
        png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, palette.data());
        const std::string path = folder / name;
        replaceFile(path, withoutColourSpace(bytes));
        return path;
    };
    std::vector<std::string> files{write("rgba.png", PNG_FORMAT_RGBA),
                                   write("rgb.png", PNG_FORMAT_RGB),
                                   write("grey.png", PNG_FORMAT_GRAY),
                                   write("grey-alpha.png", PNG_FORMAT_GA),
                                   write("palette.png", PNG_FORMAT_RGBA_COLORMAP),
                                   write("sixteen-bits.png", PNG_FORMAT_LINEAR_RGB_ALPHA)};
    // The surface uses the memory of `rgba` and does not copy it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kWidth, kHeight, 32, 4 * kWidth, SDL_PIXELFORMAT_RGBA32));
    files.push_back(folder / "photo.jpg");
    IMG_SaveJPG(surface.get(), files.back().c_str(), 90);

    // The two readers are compared with each other and not with `rgba`, since JPEG and some of the
    // PNG formats do not keep its exact values.
    for (const std::string& file : files) {
        const std::optional<Image> whole = Image::load(file);
        const std::unique_ptr<ImageRows> rows = ImageRows::open(file);
        ASSERT_TRUE(whole && rows) << file;
        EXPECT_EQ(rows->width(), kWidth);
        EXPECT_EQ(rows->height(), kHeight);
        std::vector<std::uint8_t> read;
        std::vector<int> bands;
        // Reading ends with an empty result once the 23 rows are used up, after three bands of 7
        // and one of 2.
        while (const std::optional<Image> band = rows->read(7)) {
            read.insert(read.end(), band->pixels.begin(), band->pixels.end());
            bands.push_back(band->height);
        }
        EXPECT_EQ(bands, (std::vector{7, 7, 7, 2})) << file;
        EXPECT_EQ(read, whole->pixels) << file;
    }

    // A file that breaks off is no picture whole, and in bands it ends early.
    const std::string bytes = contentOf(files.front());
    replaceFile(folder / "broken.png", bytes.substr(0, bytes.size() - 40));
    EXPECT_FALSE(Image::load(folder / "broken.png"));
    int rowsRead = 0;
    // Opening may fail at once or the bands may stop early. Either is accepted as long as not all
    // the rows come out.
    if (const auto rows = ImageRows::open(folder / "broken.png"))
        while (const auto band = rows->read(7))
            rowsRead += band->height;
    EXPECT_LT(rowsRead, kHeight);
    EXPECT_EQ(ImageRows::open(folder / "missing.png"), nullptr);
}

} // namespace
} // namespace support
