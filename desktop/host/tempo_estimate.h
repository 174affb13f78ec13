#pragma once

#include <optional>
#include <span>

namespace kestrune::desktop {

/// A steady beat: one at `firstBeat + k × 60 / bpm` seconds for every whole k.
struct Tempo {
    double bpm = 0;
    double firstBeat = 0; ///< seconds from the start, less than one beat
};

/// The tempo of a piece in one steady tempo, measured over the whole of it, and where its beats fall. It is the tempo
/// at which half beats land on the quickest steady notes, doubled or halved into `tempoBand`, so that the rows of a
/// chart follow the music. Nothing for silence, for sound without a beat, or for a piece too short to tell.
std::optional<Tempo> estimateTempo(std::span<const float> mono, int sampleRate);

/// Beats a minute: the lowest that `estimateTempo` answers, and the highest is twice it, left out.
inline constexpr double tempoBand = 80;

} // namespace kestrune::desktop
