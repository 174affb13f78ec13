#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// Icons that burst out of one point, drift apart, and fly one after another to another point.
struct IconBurst {
    Vec2 from;
    Vec2 to;
    std::function<Node*()> makeIcon;
    float delay = 0; ///< seconds until the first icon appears
    std::function<void()> onLastLanded;
    float spread = 1; ///< scales how far the icons scatter
    Easing homeEasing = nullptr;
};

/// Adds six to eight icons to `parent`, in whose space the points are. Each removes itself as it lands.
void iconAtcion(Node& parent, const IconBurst& burst);

} // namespace kestrune
