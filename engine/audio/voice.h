#pragma once

#include "engine/audio/sound_reader.h"

#include <span>

namespace kestrune {

/// A sound being played: a place in it that moves on at the output's rate.
struct Voice {
    std::shared_ptr<SoundReader> sound;
    bool loop = false;
    bool paused = false;
    double cursor = 0; ///< in the sound's own frames; a loop does not wind it back

    bool ended() const { return !sound || (!loop && cursor >= static_cast<double>(sound->frameCount())); }
    bool sounding() const { return !paused && !ended(); }
    double seconds() const { return sound ? cursor / sound->sampleRate() : 0; }

    void advance(double seconds);
    /// Adds to `samples` (left, right, ...), with a gain that glides from `fromGain` to `toGain`.
    void mixInto(std::span<float> samples, int outputRate, float fromGain, float toGain);
};

} // namespace kestrune
