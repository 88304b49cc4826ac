#include "engine/graphics/Image.h"

#include "engine/graphics/Sdl.h"
#include "engine/storage/Files.h"

#include <SDL_image.h>
#include <png.h>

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

} // namespace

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

} // namespace engine
