#pragma once

#include <span>

namespace kestrune::bake {

/// How loud stereo music sounds, in LUFS: weighted as the ear hears, over the stretches that are not near silence.
/// `samples` are left and right in turn.
double loudnessOf(std::span<const float> samples, int sampleRate);

} // namespace kestrune::bake
