#pragma once

#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

/// How much of the window a frame fills, in whole windows: what its colour quads cover and what its stencil quads
/// cover, each clipped to its batch's box. The renderer's own count of the pixels it fills takes its place once it
/// keeps one.
struct Fill {
    double colour = 0;
    double stencil = 0;
};

inline Fill filledWindows(const DrawList& list, Size window)
{
    Fill fill;
    const Rect whole{{}, window};
    for (const Batch& batch : list.batches) {
        const Rect clip = batch.state.clip.size.width > 0 ? batch.state.clip : whole;
        for (int quad = 0; quad < batch.quads; ++quad) {
            const Vertex* corner = &list.vertices[batch.firstVertex + 4 * static_cast<std::size_t>(quad)];
            double area = 0;
            float left = corner[0].position.x, right = left, bottom = corner[0].position.y, top = bottom;
            for (int i = 0; i < 4; ++i) {
                const Vec2 a = corner[i].position, b = corner[(i + 1) % 4].position;
                area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
                left = std::min(left, a.x), right = std::max(right, a.x);
                bottom = std::min(bottom, a.y), top = std::max(top, a.y);
            }
            const double box = static_cast<double>(right - left) * (top - bottom);
            const double inside =
                std::max(0.f,
                         std::min({right, clip.right(), whole.right()}) - std::max({left, clip.left(), whole.left()})) *
                static_cast<double>(std::max(0.f, std::min({top, clip.top(), whole.top()}) -
                                                      std::max({bottom, clip.bottom(), whole.bottom()})));
            const double seen = box > 0 ? std::abs(area) / 2 * inside / box : 0;
            (batch.state.target == DrawState::Target::Colour ? fill.colour : fill.stencil) += seen;
        }
    }
    const double windowArea = static_cast<double>(window.width) * window.height;
    return {fill.colour / windowArea, fill.stencil / windowArea};
}

} // namespace kestrune
