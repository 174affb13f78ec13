#pragma once

#include "tools/bake/sound/abc_source.h"

#include <optional>
#include <set>

namespace kestrune::bake {

/// Musical time is counted in steps. The tune's unit note (L:) lasts one row of the play field.
constexpr int stepsPerRow = 48;

/// What a decoration such as !hold! asks of a note's tile.
enum class Mark {
    Hold,
    Tap,
    Skip,
    Double,
    Switch,
    Triplet,
    Snow,
    Moving,
    Big,
    Slant,
    Left,
    Right,
    Up,
    Down,
    Life,
    Shield,
    Faster,
    Slower,
    Steady,
};

/// As written in a tune: "!hold!".
std::string markName(Mark mark);

struct Note {
    int start = 0;
    int length = 0;
    std::vector<int> keys; ///< MIDI keys, lowest first
    int velocity = 0;
    std::set<Mark> marks;
    int line = 0; ///< in the source

    int end() const { return start + length; }
};

struct Chord {
    int start = 0;
    int bass = 0;        ///< a pitch class, C being 0
    std::set<int> tones; ///< pitch classes
};

struct Tempo {
    int start = 0;
    double bpm = 0; ///< as the game counts it: two rows to the beat
};

/// A tune with its parts and repeats played out.
struct Tune {
    std::vector<Note> melody; ///< never empty
    std::vector<Chord> chords;
    std::vector<Tempo> tempos; ///< the first starts at step 0
    int firstBar = 0;          ///< the step at which the music begins
    int barLength = 0;

    double bpm() const { return tempos.front().bpm; }
    double secondsAt(int step) const;
    /// Null before the first chord symbol.
    const Chord* chordAt(int step) const;
    /// Puts silence before the music.
    void delay(int steps);
};

/// Has abc2midi read the notation, in a folder of its own below `scratchDir`. Its warnings count as problems.
std::optional<Tune> readTune(const AbcSource& source, const std::string& scratchDir, Problems& problems);

} // namespace kestrune::bake
