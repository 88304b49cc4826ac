#pragma once

#include <cstdint>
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
};

} // namespace engine
