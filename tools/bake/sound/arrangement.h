#pragma once

#include "tools/bake/sound/band.h"
#include "tools/bake/sound/tune.h"

namespace kestrune::bake {

/// One key, pressed and let go. In seconds.
struct Stroke {
    double start = 0;
    double end = 0;
    int key = 0;
    int velocity = 0;
};

/// What one player plays.
struct Voice {
    const Instrument* instrument = nullptr;
    float level = 0; ///< in dB beside the melody
    float pan = 0;   ///< from -1, left, to 1
    std::vector<Stroke> strokes;
};

/// The melody on the %%lead instrument and, with a %%style, a band that plays the chord symbols and grows as the tune
/// goes on. Empty if the header names an instrument or a style that there is not.
std::vector<Voice> arrange(const Tune& tune, const AbcSource& source, Problems& problems);

} // namespace kestrune::bake
