#pragma once

#include "engine/core/geometry.h"

#include <cmath>
#include <numbers>

namespace kestrune {

/// A clockwise turn about the origin.
inline Affine turnedBy(float degrees)
{
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    return {std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
}

} // namespace kestrune
