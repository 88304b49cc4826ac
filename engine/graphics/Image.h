#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: red, green, blue and alpha, top row first. The colours are already multiplied by alpha, which is
/// what keeps a scaled picture's edge free of a dark fringe.
struct Image {
    static constexpr int kLargestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Nothing for a file that is missing, is no PNG, JPEG or GIF, or is larger than `kLargestSide`.
    static std::optional<Image> load(const std::string& path);
    static std::optional<Image> decode(std::string_view bytes);

    bool save(const std::string& path) const;
    /// The pixels as the bytes of a PNG file, as they are, for a file that must be written some other way than to a
    /// path. Nothing for an image with no pixels, or where they cannot be encoded.
    std::optional<std::string> encodePng() const;
};

/// A picture file read a band of rows at a time, so that a large picture is never in memory whole beside the texture
/// that it fills. The pixels are those that `Image::load` gives. A PNG file is decoded as the rows are asked for; any
/// other file is decoded whole at the start.
class ImageRows {
public:
    /// Nothing for a file that `Image::load` would refuse at once. A PNG file may still turn out broken further on.
    static std::unique_ptr<ImageRows> open(const std::string& path);
    virtual ~ImageRows() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    /// The next `count` rows, fewer at the bottom. Nothing past the last row, or where the file is broken.
    virtual std::optional<Image> read(int count) = 0;

protected:
    int width_ = 0;
    int height_ = 0;
    /// Rows handed out so far.
    int done_ = 0;
};

} // namespace engine
