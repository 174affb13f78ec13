#pragma once

#include "tools/bake/sound/song.h"

namespace kestrune::bake {

/// In steps at the first tempo. The play field keeps ten rows, and closer ones would not fill the screen.
constexpr double closestRows = 0.6 * stepsPerRow;

/// Adds a problem for everything in the song's tiles that the game would play wrongly.
void checkChart(const Song& song, const AbcSource& source, Problems& problems);

} // namespace kestrune::bake
