#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kestrune {

/// A box of the window in pixels, from its bottom-left corner.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Box&) const = default;
    bool empty() const { return right <= left || top <= bottom; }
    float area() const { return empty() ? 0 : (right - left) * (top - bottom); }
    bool holds(const Box& inner) const
    {
        return inner.empty() ||
               (left <= inner.left && bottom <= inner.bottom && right >= inner.right && top >= inner.top);
    }
    /// Whether they share a pixel: `!(*this & other).empty()`, most often told by the first comparison.
    bool intersects(const Box& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top && !empty() &&
               !other.empty();
    }
    Box operator&(const Box& other) const
    {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    /// The box round both.
    Box operator|(const Box& other) const
    {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    Box grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }
};

/// The box round the vertices, in design points; empty for none.
inline Box boundsOf(std::span<const Vertex> vertices)
{
    if (vertices.empty()) return {};
    Vec2 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x, high.y};
}

/// Between design points and the pixels of the window.
class PixelGrid {
public:
    explicit PixelGrid(const Viewport& viewport) : mToPixels(viewport.designToPixels()) {}

    /// The pixels that anything drawn inside the points can touch.
    Box around(const Box& points) const
    {
        const Box exact = toPixels(points);
        return {std::floor(exact.left), std::floor(exact.bottom), std::ceil(exact.right), std::ceil(exact.top)};
    }
    /// The pixels that lie wholly inside the points.
    Box inside(const Box& points) const
    {
        const Box exact = toPixels(points);
        return {std::ceil(exact.left), std::ceil(exact.bottom), std::floor(exact.right), std::floor(exact.top)};
    }
    /// The pixels that a clip leaves, rounded as the device rounds it.
    Box scissor(const Rect& clip) const
    {
        const Box exact = toPixels({clip.left(), clip.bottom(), clip.right(), clip.top()});
        return {std::round(exact.left), std::round(exact.bottom), std::round(exact.right), std::round(exact.top)};
    }
    Rect toPoints(const Box& pixels) const
    {
        const Vec2 low = mToPixels.applyInverse({pixels.left, pixels.bottom});
        const Vec2 high = mToPixels.applyInverse({pixels.right, pixels.top});
        return {low, {high.x - low.x, high.y - low.y}};
    }
    const Affine& designToPixels() const { return mToPixels; }

private:
    Box toPixels(const Box& points) const
    {
        const Vec2 low = mToPixels.apply(Vec2{points.left, points.bottom});
        const Vec2 high = mToPixels.apply(Vec2{points.right, points.top});
        return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)};
    }

    Affine mToPixels;
};

} // namespace kestrune
