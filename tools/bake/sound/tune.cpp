/*
 * Answers questions of time and harmony about a tune by its sorted step positions, and shifts
 * those positions together.
 */
#include "tools/bake/sound/tune.h"

#include <algorithm>

namespace kestrune::bake {

// Sums the stretches from the last tempo back to the first. At 120 bpm, 96 steps take 96 * 30 /
// (120 * 48) = 0.5 s.
double Tune::secondsAt(int step) const
{
    double seconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        if (tempo->start >= step) continue;
        seconds += (step - tempo->start) * 30 / (tempo->bpm * stepsPerRow);
        step = tempo->start;
    }
    return seconds;
}

const Chord* Tune::chordAt(int step) const
{
    // A chord that starts exactly at the step already counts.
    const auto next = std::ranges::upper_bound(chords, step, {}, &Chord::start);
    return next == chords.begin() ? nullptr : &*(next - 1);
}

void Tune::delay(int steps)
{
    firstBar += steps;
    for (Note& note : melody)
        note.start += steps;
    for (Chord& chord : chords)
        chord.start += steps;
    // The first tempo stays at step 0, so it also times the added silence.
    for (size_t index = 1; index < tempos.size(); ++index)
        tempos[index].start += steps;
}

} // namespace kestrune::bake
