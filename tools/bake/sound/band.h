#pragma once

#include <string_view>

namespace kestrune::bake {

struct Instrument {
    std::string_view name;
    int program = 0;    ///< General MIDI, from 0
    float loudness = 0; ///< in dB beside the piano, measured from the sound font
    bool isDrumKit = false;
};

/// An accompaniment. Each pattern is spread evenly over one bar; '-' holds the note before and '.' is silence.
struct Style {
    std::string_view name;
    std::string_view keysInstrument;
    std::string_view keys; ///< 'c' strikes the chord; '1' to '4' pluck one of its notes, from the lowest
    std::string_view bassInstrument;
    std::string_view bass; ///< 'r' the bass note, 'f' the fifth, 'o' the octave
    /// 'k' kick, 's' side stick, 'S' snare, 'c' clap, 'h' hi-hat, 'm' maracas, 't' tambourine, 'j' sleigh bells,
    /// 'w' claves, 'g' conga, 'i' triangle
    std::string_view drums[2];
};

/// Null if there is none of that name.
const Instrument* findInstrument(std::string_view name);
const Style* findStyle(std::string_view name);

/// The key of the drum kit for a letter of a pattern.
int drumKey(char letter);

} // namespace kestrune::bake
