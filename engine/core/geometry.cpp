/*
 * Works out lengths, the box around a transformed rectangle, and the way back through a transform.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

float Vec2::length() const
{
    return std::hypot(x, y);
}

Rect Affine::apply(const Rect& rect) const
{
    const Vec2 first = apply(rect.origin);
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    // A mirrored or turned edge can run left or down, so the corner moves with it: an across of
    // (-20, 0) gives low.x -20 and width 20.
    const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {first + low, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Vec2 Affine::applyInverse(Vec2 p) const
{
    constexpr Vec2 nowhere{-1e9f, -1e9f};
    const float determinant = a * d - b * c;
    // Also turns away infinities and NaN.
    if (!std::isnormal(determinant)) return nowhere;
    const Vec2 offset = p - Vec2{tx, ty};
    return Vec2{d * offset.x - c * offset.y, a * offset.y - b * offset.x} / determinant;
}

} // namespace kestrune
