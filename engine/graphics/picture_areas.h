#pragma once

#include "engine/core/geometry.h"

namespace kestrune {

struct Image;

/// Where a picture can be seen, in pixels from its top-left corner, found once as it is loaded.
struct PictureAreas {
    Rect visible;   ///< outside it every pixel is wholly transparent
    Rect opaque;    ///< the largest box whose every pixel has full alpha; empty when there is none
    Rect opaqueToo; ///< the one that adds most to it
};

/// Found where the pixels are read.
PictureAreas findPictureAreas(const Image& image);

} // namespace kestrune
