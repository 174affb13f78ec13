#include "engine/graphics/image.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestrune {
namespace {

constexpr int channels = 4;

void premultiply(Image& image)
{
    image.opaque = true;
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        image.opaque = false;
    }
}

/// The decoder knows more formats than the game uses, and pads a file that was cut short. Pictures are decoded after
/// they are asked for, so a cut one must be told by its bytes: a PNG file ends with its end chunk, a JPEG file with
/// its end marker after the start of its scan.
bool isWholePngOrJpeg(std::string_view bytes)
{
    constexpr std::size_t pngHeader = 33; // the signature and the header chunk
    if (bytes.starts_with("\x89PNG")) {
        const auto end = bytes.rfind("IEND");
        return end != bytes.npos && end > pngHeader;
    }
    const auto end = bytes.rfind("\xFF\xD9");
    return bytes.starts_with("\xFF\xD8") && end != bytes.npos && end > bytes.rfind("\xFF\xDA");
}

/// Whether a PNG file keys a colour as transparent: a picture stored without alpha then still has clear pixels. The
/// key comes before the picture's data.
bool keysTransparency(std::string_view bytes)
{
    constexpr std::size_t signature = 8, lengthAndType = 8, checksum = 4;
    if (!bytes.starts_with("\x89PNG")) return false;
    for (std::size_t at = signature; at + lengthAndType <= bytes.size();) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
        };
        const std::uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "tRNS") return true;
        if (type == "IDAT" || type == "IEND") return false;
        if (length > bytes.size()) return false;
        at += lengthAndType + length + checksum;
    }
    return false;
}

} // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes)
{
    ImageHeader header;
    int stored = 0;
    if (!isWholePngOrJpeg(bytes) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &header.width, &header.height, &stored) ||
        header.width > Image::longestSide || header.height > Image::longestSide)
        return std::nullopt;
    header.opaque = stored % 2 == 1 && !keysTransparency(bytes); // grey or RGB, with no colour keyed clear
    return header;
}

std::optional<Image> decodeImage(std::string_view bytes, std::string_view path)
{
    const std::optional<ImageHeader> header = readImageHeader(bytes);
    int width = 0, height = 0, stored = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        header ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                       &width, &height, &stored, channels)
               : nullptr,
        stbi_image_free);
    if (!decoded) {
        logWarning("The picture {} is damaged", path);
        return std::nullopt;
    }
    Image image{.width = width, .height = height, .opaque = header->opaque};
    const auto* first = reinterpret_cast<const Pixel*>(decoded.get());
    image.pixels.assign(first, first + static_cast<std::ptrdiff_t>(width) * height);
    if (!image.opaque) premultiply(image);
    return image;
}

std::optional<Image> loadImage(std::string_view path)
{
    const auto bytes = files::read(path);
    if (!bytes) return std::nullopt;
    return decodeImage(*bytes, path);
}

std::string encodePng(const Image& image)
{
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, image.width, image.height, channels, image.pixels.data(), 0);
    return png;
}

} // namespace kestrune
