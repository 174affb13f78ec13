#pragma once

#include "tools/bake/sound/song.h"

namespace kestrune::bake {

/// The bytes of song/<id>_all.
std::string classicChart(const Song& song);

/// The bytes of song/<id>_n.mc.
std::string newFormatChart(const Song& song);

} // namespace kestrune::bake
