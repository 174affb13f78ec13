#pragma once

#include "engine/core/geometry.h"

namespace kestrune {

/// Where a picture and a label beside it go to sit together in the middle of a holder.
struct CentredPair {
    Vec2 pictureCentre;
    Vec2 labelLeft; ///< the label's middle-left point
};

/// The label counts no wider than the room beside the picture; a pair wider than the holder starts at its left
/// edge. All in the holder's points.
CentredPair centredPair(Size holder, float pictureWidth, float labelWidth);

} // namespace kestrune
