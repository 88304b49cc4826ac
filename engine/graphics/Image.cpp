#include "engine/graphics/Image.h"

#include "engine/graphics/Sdl.h"
#include "engine/storage/Files.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

struct Header {
    const char* type = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// A small file can claim an enormous picture, so its size is read before anything is decoded.
Header readHeader(std::string_view bytes) {
    const auto byte = [&](std::size_t at) -> std::uint32_t {
        return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
    };
    const auto word = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    if (bytes.starts_with("GIF8")) {
        // The decoder goes by the first picture's own size, which follows the palette and any extensions.
        std::size_t at = 13 + (byte(10) & 0x80 ? 6U << (byte(10) & 7) : 0);
        for (; byte(at) == '!'; ++at)
            for (at += 2; byte(at) != 0;)
                at += byte(at) + 1;
        if (byte(at) == ',')
            return {"GIF", byte(at + 6) << 8 | byte(at + 5), byte(at + 8) << 8 | byte(at + 7)};
    }
    // After any other marker the decoder reads no length, and could find a picture in what would be skipped here.
    const auto hasLength = [](std::uint32_t marker) {
        return (marker >= 0xffc0 && marker < 0xffd0) || (marker >= 0xffdb && marker < 0xffff);
    };
    if (bytes.starts_with("\xff\xd8"))
        for (std::size_t at = 2; hasLength(word(at)); at += 2 + word(at + 2))
            if (byte(at + 1) >= 0xc0 && byte(at + 1) <= 0xc2)
                return {"JPG", word(at + 7), word(at + 5)};
    return {};
}

/// `straight` may be the image's own pixels.
void premultiplyInto(Image& image, const void* straight, int pitch) {
    // SDL only knows this order of channels, but only the place of alpha matters, and that is the same.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, straight, pitch, SDL_PIXELFORMAT_ARGB8888,
                         image.pixels.data(), 4 * image.width);
}

/// By way of a surface, an atlas would be in memory twice.
std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const Handle<png_image, png_image_free> reading(&png);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) ||
        std::max(png.width, png.height) > Image::kLargestSide)
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.resize(std::size_t{4} * png.width * png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    premultiplyInto(image, image.pixels.data(), 4 * image.width);
    return image;
}

std::optional<Image> fromSurface(SDL_Surface& surface) {
    const bool ready = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(ready ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* source = ready ? &surface : converted.get();
    if (!source)
        return std::nullopt;
    Image image{source->w, source->h, {}};
    image.pixels.resize(std::size_t{4} * source->w * source->h);
    premultiplyInto(image, source->pixels, source->pitch);
    return image;
}

/// Decodes a PNG file a few rows at a time. libpng tells of an error by a long jump back to where the jump was set, so
/// each function here that calls into it sets its own, and has nothing there that would need destroying.
class PngRows final : public ImageRows {
public:
    /// Nothing, and the bytes given back, for a file that the whole decoder would convert or refuse.
    static std::unique_ptr<ImageRows> open(std::string& bytes) {
        std::unique_ptr<PngRows> rows(new PngRows(std::move(bytes)));
        if (rows->begin())
            return rows;
        bytes = std::move(rows->bytes_);
        return nullptr;
    }

    ~PngRows() override { png_destroy_read_struct(&png_, &info_, nullptr); }

    std::optional<Image> read(int count) override {
        count = std::min(count, height_ - done_);
        if (count <= 0 || broken_)
            return std::nullopt;
        Image band{width_, count, std::vector<std::uint8_t>(std::size_t{4} * width_ * count)};
        if (!readRows(band.pixels.data(), count)) {
            broken_ = true;
            return std::nullopt;
        }
        done_ += count;
        premultiplyInto(band, band.pixels.data(), 4 * band.width);
        return band;
    }

private:
    explicit PngRows(std::string bytes) : bytes_(std::move(bytes)) {}

    [[noreturn]] static void fail(png_structp png, png_const_charp /*why*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, png_const_charp /*warning*/) {}

    static void readBytes(png_structp png, png_bytep into, png_size_t count) {
        auto& rows = *static_cast<PngRows*>(png_get_io_ptr(png));
        if (count > rows.bytes_.size() - rows.read_)
            png_error(png, "the file ends early");
        std::memcpy(into, rows.bytes_.data() + rows.read_, count);
        rows.read_ += count;
    }

    /// Reads the header, and asks for red, green, blue and alpha in 8 bits each. The whole decoder would turn 16 bits
    /// and a gamma of the file's own into sRGB, and an interlaced file comes in passes, not rows: those it decodes.
    bool begin() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (!info_ || setjmp(png_jmpbuf(png_)))
            return false;
        png_set_read_fn(png_, this, readBytes);
        png_read_info(png_, info_);
        png_uint_32 width = 0;
        png_uint_32 height = 0;
        int depth = 0;
        int colour = 0;
        int interlace = 0;
        png_get_IHDR(png_, info_, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
        if (depth > 8 || interlace != PNG_INTERLACE_NONE || png_get_valid(png_, info_, PNG_INFO_gAMA) != 0 ||
            std::max(width, height) > Image::kLargestSide)
            return false;
        png_set_expand(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        width_ = static_cast<int>(width);
        height_ = static_cast<int>(height);
        return png_get_rowbytes(png_, info_) == std::size_t{4} * width;
    }

    /// As the whole decoder, it reads nothing of the file past its last row.
    bool readRows(std::uint8_t* into, int count) {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        for (int row = 0; row < count; ++row)
            png_read_row(png_, into + std::size_t{4} * width_ * row, nullptr);
        return true;
    }

    std::string bytes_;
    std::size_t read_ = 0;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    bool broken_ = false;
};

/// Any other picture, decoded whole at the start and handed out in bands.
class WholeRows final : public ImageRows {
public:
    explicit WholeRows(Image image) : image_(std::move(image)) {
        width_ = image_.width;
        height_ = image_.height;
    }

    std::optional<Image> read(int count) override {
        count = std::min(count, height_ - done_);
        if (count <= 0)
            return std::nullopt;
        const auto first = image_.pixels.begin() + std::ptrdiff_t{4} * width_ * done_;
        Image band{width_, count, {first, first + std::ptrdiff_t{4} * width_ * count}};
        if ((done_ += count) == height_)
            image_ = {};
        return band;
    }

private:
    Image image_;
};

} // namespace

std::unique_ptr<ImageRows> ImageRows::open(const std::string& path) {
    std::string bytes = readFile(path).value_or("");
    if (bytes.starts_with("\x89PNG"))
        if (auto rows = PngRows::open(bytes))
            return rows;
    std::optional<Image> image = Image::decode(bytes);
    return image ? std::make_unique<WholeRows>(std::move(*image)) : nullptr;
}

std::optional<Image> Image::load(const std::string& path) {
    return decode(readFile(path).value_or(""));
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes);
    const Header header = readHeader(bytes);
    if (header.width < 1 || header.height < 1 || header.width > kLargestSide || header.height > kLargestSide)
        return std::nullopt;
    const Surface surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, header.type));
    return surface ? fromSurface(*surface) : std::nullopt;
}

bool Image::save(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, 4 * width, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::optional<std::string> Image::encodePng() const {
    if (width < 1 || height < 1 || pixels.size() != std::size_t{4} * width * height)
        return std::nullopt;
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    const Handle<png_image, png_image_free> writing(&png);
    // Asked once for the size and once to write, as the size depends on how well the pixels compress.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr))
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

} // namespace engine
