/*
 * Draws textures into memory with cairo and librsvg, and encodes the pixels as PNG or JPEG. A
 * texture is drawn frame by frame: each frame's drawing is rendered as an SVG document on a bitmap
 * of its own, which is then painted onto this one at the frame's place. The encoders read the
 * pixel memory directly, so drawing has to be finished and flushed before they run.
 */
#include "tools/bake/art/bitmap.h"

#include "tools/bake/art/library.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <png.h>

namespace kestrune::bake {
namespace {

/// The objects' shading filters leave jagged edges, so pictures with objects are drawn larger and scaled down.
int finenessFor(const Drawing& drawing)
{
    // A 720 x 720 drawing with an object is still rendered at 1440 x 1440; anything larger in area
    // is drawn at its plain size, which limits memory and time.
    constexpr int largestArea = 720 * 720;
    const auto isObject = [](const Element& import) { return import.get("kind") == "object"; };
    return drawing.width * drawing.height <= largestArea && std::ranges::any_of(drawing.imports, isObject) ? 2 : 1;
}

} // namespace

// The surface draws straight into mPixels, so that vector must never be resized. The pen is
// declared after it and is therefore destroyed first.
Bitmap::Bitmap(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height), mPen(nullptr, cairo_destroy)
{
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(mPixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    mPen.reset(cairo_create(surface));
    // The pen holds its own reference to the surface, so this gives up only the one from its
    // creation.
    cairo_surface_destroy(surface);
}

void Bitmap::draw(const Texture& texture, Library& library, Problems& problems, double x, double y, double scale)
{
    cairo_t* pen = mPen.get();
    for (const Texture::Frame& frame : texture.frames) {
        const int fineness = finenessFor(frame.drawing);
        Bitmap alone(frame.drawing.width * fineness, frame.drawing.height * fineness);
        alone.draw(frame.drawing, library, problems);
        cairo_save(pen);
        // Cairo applies the last transform first. With x 100, scale 0.5, a frame at 10 and
        // fineness 2, pixel 40 of the frame goes to 20, then 30, then 15 and ends at 115.
        cairo_translate(pen, x, y);
        cairo_scale(pen, scale, scale);
        cairo_translate(pen, frame.x, frame.y);
        cairo_scale(pen, 1.0 / fineness, 1.0 / fineness);
        cairo_set_source_surface(pen, cairo_get_target(alone.mPen.get()), 0, 0);
        cairo_paint(pen);
        // Undoes the transform for the next frame and lets go of the source before the bitmap
        // behind it is destroyed.
        cairo_restore(pen);
    }
    cairo_surface_flush(cairo_get_target(pen));
}

void Bitmap::draw(const Drawing& drawing, Library& library, Problems& problems)
{
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {} {}">)",
        drawing.width, drawing.height);
    // The symbols are named import0, import1 and so on, in the order of the list; the drawing's
    // SVG refers to them by these numbers.
    for (size_t index = 0; index < drawing.imports.size(); ++index)
        svg += library.symbol(drawing.imports[index], fmt::format("import{}", index), problems);
    svg += drawing.svg + "</svg>";

    GError* error = nullptr;
    if (RsvgHandle* document =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        // The view box has the drawing's size but fills the whole bitmap, so a bitmap twice as
        // large gets finer detail rather than a margin.
        const RsvgRectangle whole{0, 0, static_cast<double>(mWidth), static_cast<double>(mHeight)};
        rsvg_handle_render_document(document, mPen.get(), &whole, &error);
        g_object_unref(document);
    }
    // Reached by a failure to parse as well as a failure to render.
    if (error) problems.add(drawing.place, fmt::format("cannot be drawn: {}", error->message));
    g_clear_error(&error);
}

std::string Bitmap::png() const
{
    std::vector<unsigned char> straight;
    straight.reserve(mPixels.size() * 4);
    for (const std::uint32_t pixel : mPixels) {
        const unsigned alpha = pixel >> 24;
        for (const int shift : {16, 8, 0})
            straight.push_back(alpha ? std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255u) : 0);
        straight.push_back(alpha);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(mWidth),
                    .height = static_cast<png_uint_32>(mHeight),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound to allocate; the write replaces it with the true length, to which the file is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr);
    file.resize(size);
    return file;
}

std::string Bitmap::jpeg() const
{
    constexpr int quality = 96; // any less, and the night sky shows bands
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = mWidth;
    encoder.image_height = mHeight;
    encoder.input_components = 4;
    // On a little-endian machine an ARGB pixel lies in memory as blue, green, red, alpha. The
    // fourth byte is ignored.
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    // Keeps colour at full resolution. This must follow jpeg_set_defaults, which sets the sampling
    // factors itself.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    for (size_t start = 0; start < mPixels.size(); start += mWidth) {
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&mPixels[start]));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string file(reinterpret_cast<char*>(bytes), size);
    // jpeg_mem_dest allocated the buffer with malloc and leaves it to the caller to free.
    std::free(bytes);
    return file;
}

std::string scrambled(std::string bytes, int key)
{
    // Only the low 8 bits of the key take effect, and the same XOR restores the byte. The trailer
    // is added afterwards and stays readable, since the decoder recognises the file by it.
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ key);
    return bytes + "dataencrypto";
}

} // namespace kestrune::bake
