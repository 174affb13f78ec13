#pragma once

#include "engine/graphics/image.h"

#include <vector>

namespace kestrune::desktop {

/// What the window system shows of the window whose context is current, top row first, opaque; none
/// where the window is not one of X's.
std::vector<Pixel> shownOnScreen(int width, int height);

} // namespace kestrune::desktop
