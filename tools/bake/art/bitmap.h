#pragma once

#include "tools/bake/art/texture.h"

#include <memory>

using cairo_t = struct _cairo;

namespace kestrune::bake {

class Library;

/// Pixels to draw on; clear at first.
class Bitmap {
public:
    Bitmap(int width, int height);

    /// With its top-left corner at (x, y).
    void draw(const Texture& texture, Library& library, Problems& problems, double x = 0, double y = 0,
              double scale = 1);

    std::string png() const;
    /// What is clear comes out black.
    std::string jpeg() const;

private:
    void draw(const Drawing& drawing, Library& library, Problems& problems);

    int mWidth;
    int mHeight;
    std::vector<std::uint32_t> mPixels; ///< premultiplied ARGB
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> mPen;
};

/// A picture file as the game's decoding hook expects it.
std::string scrambled(std::string bytes, int key);

} // namespace kestrune::bake
