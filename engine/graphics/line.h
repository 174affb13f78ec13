#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// A straight line between two points of the node's own space; never thinner than a pixel.
class Line : public Node {
public:
    Line(Vec2 from, Vec2 to, Colour colour, float thickness = 2);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Vec2 mFrom;
    Vec2 mTo;
    float mThickness;
};

} // namespace kestrune
