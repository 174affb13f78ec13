#pragma once

#include <cstdint>

namespace kestrune {

/// A point or an offset in design points; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, since layouts mix counts and lengths.
    template <typename X, typename Y>
    requires requires(X a, Y b) { static_cast<float>(a + b); }
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <typename W, typename H>
    requires requires(W a, H b) { static_cast<float>(a + b); }
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
    Vec2 origin; ///< the bottom-left corner
    Size size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    /// The edges belong to the rectangle.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const
    {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The point that maps to `p`. A collapsed transform gives a point far outside everything.
    Vec2 applyInverse(Vec2 p) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const
    {
        const Vec2 offset = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                offset.x,
                offset.y};
    }
};

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour grey{166, 166, 166};
} // namespace colours

namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, BottomCentre{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 MiddleLeft{0, 0.5f}, Centre{0.5f, 0.5f}, MiddleRight{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, TopCentre{0.5f, 1}, TopRight{1, 1};
} // namespace Anchor

} // namespace kestrune
