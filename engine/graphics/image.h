#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// A colour with its red, green and blue already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, the top row first.
struct Image {
    static constexpr int longestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    bool opaque = false; ///< known to have no transparent pixel

    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Reads a PNG or JPEG file. A missing or damaged one is logged.
std::optional<Image> loadImage(std::string_view path);
/// For opaque images, such as what the renderer reads back.
std::string encodePng(const Image& image);

} // namespace kestrune
