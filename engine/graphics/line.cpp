/*
 * Draws a segment as a filled rectangle, laid along the x axis and centred on it, then turned and
 * moved onto the end points.
 */
#include "engine/graphics/line.h"

#include "engine/graphics/renderer.h"

#include <algorithm>

namespace kestrune {

Line::Line(Vec2 from, Vec2 to, Colour colour, float thickness) : mFrom(from), mTo(to), mThickness(thickness)
{
    Node::setColour(colour);
}

void Line::draw(Renderer& renderer, const Affine& toWorld)
{
    const float length = (mTo - mFrom).length();
    // Equal ends have no direction: the division below would be by zero.
    if (length == 0) return;
    const Vec2 along = (mTo - mFrom) / length;
    // At scale 0.5 a thickness of 1 is raised to 2.
    const float thickness = std::max(mThickness, 1 / renderer.getViewport().scale);
    renderer.fillRect(toWorld * Affine{along.x, along.y, -along.y, along.x, mFrom.x, mFrom.y},
                      {{0, -thickness / 2}, {length, thickness}}, {getColour(), getDisplayedOpacity()});
}

} // namespace kestrune
