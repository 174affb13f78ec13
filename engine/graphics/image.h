#pragma once

#include "engine/graphics/picture_areas.h"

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
    bool opaque = false;               ///< known to have no transparent pixel
    std::optional<PictureAreas> areas; ///< found where it was decoded, off the main thread

    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// What a PNG or JPEG file's header says of its picture.
struct ImageHeader {
    int width = 0;
    int height = 0;
    bool opaque = false; ///< stored without alpha
};

/// Reads a PNG or JPEG file. A missing or damaged one is logged.
std::optional<Image> loadImage(std::string_view path);
/// Empty for bytes that are not a whole PNG or JPEG file of at most `Image::longestSide` a side.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);
/// The bytes of a PNG or JPEG file; `path` names a damaged one in the log. Safe on any thread.
std::optional<Image> decodeImage(std::string_view bytes, std::string_view path);
/// For opaque images, such as what the renderer reads back.
std::string encodePng(const Image& image);

} // namespace kestrune
