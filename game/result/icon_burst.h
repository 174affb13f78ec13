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
/// On the running scene, icons burst above the window's centre, close together, and ease in to a point of the window:
/// how a song-list entry greets what the last song brought it.
void burstOnScene(Vec2 to, std::function<Node*()> makeIcon);

} // namespace kestrune
