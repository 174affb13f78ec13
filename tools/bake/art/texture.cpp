/*
 * Lays drawings out as the frames of one texture; a strip and a packed sheet come from the same
 * row-filling loop.
 */
#include "tools/bake/art/texture.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

Texture inRows(std::vector<Drawing> drawings, int gap, double rowWidth)
{
    Texture texture{.width = 1, .height = 1};
    int x = gap;
    int y = gap;
    for (Drawing& drawing : drawings) {
        // A row closes only once x has passed rowWidth, so its last frame may stick out. The
        // height so far already includes the gap below the tallest drawing.
        if (x > rowWidth) {
            x = gap;
            y = texture.height;
        }
        const int right = x + drawing.width + gap;
        texture.width = std::max(texture.width, right);
        texture.height = std::max(texture.height, y + drawing.height + gap);
        texture.frames.push_back({std::move(drawing), x, y});
        x = right;
    }
    return texture;
}

} // namespace

std::string Texture::digest() const
{
    std::string text = fmt::format("{}x{}", width, height);
    for (const Frame& frame : frames)
        text += fmt::format(" {},{} {}", frame.x, frame.y, frame.drawing.digest());
    return text;
}

Texture stripOf(std::vector<Drawing> drawings)
{
    return inRows(std::move(drawings), 0, HUGE_VAL);
}

Texture packed(std::vector<Drawing> drawings)
{
    constexpr int gap = 2;
    double area = 0;
    for (const Drawing& drawing : drawings)
        area += (drawing.width + gap) * (drawing.height + gap);
    // Four drawings of 30x30 give 4 * 32 * 32 = 4096, so a width of 64: x goes 2, 34, 66, and the
    // third starts a new row.
    return inRows(std::move(drawings), gap, std::sqrt(area));
}

} // namespace kestrune::bake
