#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// Has a light run anticlockwise round a node, seen only through the stencil picture. `speed` is in points a second.
/// The edges count from 0 at the bottom; edge k's light has turn `startEdge` + k.
void createRotating(Node& node, std::string_view stencilPicture, std::string_view lightPicture, float delay,
                    float speed, std::string_view name, int startEdge);

/// Two streaks that chase each other round a song row of this size, half a lap apart.
Node* makeHighlight(Size size);

} // namespace kestrune
