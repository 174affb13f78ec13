#pragma once

#include "tools/bake/art/drawing.h"

namespace kestrune::bake {

/// What goes into one picture file: a drawing, or the frames of a sheet.
struct Texture {
    struct Frame {
        Drawing drawing;
        int x = 0;
        int y = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Frame> frames;

    std::string digest() const;
};

/// Side by side, without gaps.
Texture stripOf(std::vector<Drawing> drawings);

/// In rows, in their order, far enough apart that smoothing does not mix them.
Texture packed(std::vector<Drawing> drawings);

} // namespace kestrune::bake
