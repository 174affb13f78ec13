#pragma once

#include "tools/bake/sound/arrangement.h"
#include "tools/bake/sound/audio.h"

namespace kestrune::bake {

constexpr const char* soundFontPath = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Plays the voices until they have died away. Nothing if the sound font cannot be loaded.
std::optional<Audio> synthesize(const std::vector<Voice>& voices);

} // namespace kestrune::bake
