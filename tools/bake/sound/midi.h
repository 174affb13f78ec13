#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kestrune::bake {

struct MidiEvent {
    enum class Kind { NoteOn, NoteOff, Control, Tempo };

    Kind kind = Kind::NoteOn;
    int tick = 0;
    int channel = 0;
    int number = 0; ///< the key or the controller
    int value = 0;  ///< the velocity, the controller's value, or microseconds in a quarter note
};

struct MidiFile {
    int ticksPerQuarter = 0;
    std::vector<std::vector<MidiEvent>> tracks;
};

/// The notes, controllers and tempos of a standard MIDI file.
std::optional<MidiFile> readMidi(std::string_view bytes);

} // namespace kestrune::bake
