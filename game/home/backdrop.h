#pragma once

#include "engine/graphics/sprite.h"

namespace kestrune {

/// A picture of one of the home scene's skins: 2 and "sy_bg_1.png" give "homeScene/scene_2/sy_bg_1.png".
std::string homeSkinPicture(int skin, std::string_view file);

/// Stretches a picture over the window, and a little beyond, behind everything else that `parent` holds.
Sprite* addBackdrop(Node& parent, std::string_view picture);

/// Lets dots and a second kind of particle drift over a backdrop, unless the device is short of memory.
void addDrift(Node& backdrop, std::string_view file = "plist/triangle.plist", std::string_view name = "triangle");

} // namespace kestrune
