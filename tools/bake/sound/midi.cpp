/*
 * Reads a MIDI file into note, control and tempo events, track by track, with ticks counted from
 * the start of each track. readMidi cuts the text into chunks and gives readTrack a Bytes over one
 * chunk alone, so a damaged track cannot run into the next. Bytes moves forward with each read, so
 * the order of the reads must follow the file's layout.
 */
#include "tools/bake/sound/midi.h"

#include <algorithm>

namespace kestrune::bake {
namespace {

/// Reads zeros past the end.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : mRest(bytes) {}

    bool atEnd() const { return mRest.empty(); }
    int peek() const { return atEnd() ? 0 : static_cast<unsigned char>(mRest.front()); }

    std::string_view take(size_t count)
    {
        // substr shortens a count that is too large, so a wrong length in the file yields what is
        // left.
        const std::string_view taken = mRest.substr(0, count);
        mRest.remove_prefix(taken.size());
        return taken;
    }

    int number(size_t size)
    {
        unsigned value = 0;
        // The highest byte comes first: 0x01 0xe0 gives 480.
        for (const unsigned char byte : take(size))
            value = value << 8 | byte;
        return static_cast<int>(value);
    }

    int variableNumber()
    {
        int value = 0;
        // Each byte adds seven bits, and a set top bit means that another follows: 0x81 0x48 gives
        // 1 * 128 + 72 = 200. The limit of four bytes keeps the value within an int.
        for (int size = 0, byte = 0x80; size < 4 && byte >= 0x80; ++size) {
            byte = number(1);
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    }

private:
    std::string_view mRest;
};

enum Status { noteOff = 0x80, noteOn = 0x90, control = 0xb0, program = 0xc0, pressure = 0xd0, system = 0xf0 };
constexpr int metaStatus = 0xff;
constexpr int tempoMeta = 0x51;

std::vector<MidiEvent> readTrack(Bytes bytes)
{
    using enum MidiEvent::Kind;
    std::vector<MidiEvent> events;
    for (int tick = 0, status = 0; !bytes.atEnd();) {
        tick += bytes.variableNumber();
        // A byte below 0x80 is already data: the event then repeats the status before it, which is
        // why status outlives the loop's turn.
        if (bytes.peek() >= noteOff) status = bytes.number(1);
        const int command = status & 0xf0;
        const int channel = status & 0x0f;
        if (command == system) {
            // Only a meta event has a type byte before its length. The && keeps that byte unread
            // for other system messages.
            const bool isTempo = status == metaStatus && bytes.number(1) == tempoMeta;
            Bytes data(bytes.take(bytes.variableNumber()));
            if (isTempo) events.push_back({.kind = Tempo, .tick = tick, .value = data.number(3)});
            continue;
        }
        const int number = bytes.number(1);
        // Program changes and channel pressure carry one data byte. Reading a second would swallow
        // the start of the next event.
        const int value = command == program || command == pressure ? 0 : bytes.number(1);
        if (command == control) events.push_back({Control, tick, channel, number, value});
        if (command == noteOn || command == noteOff)
            events.push_back({command == noteOn && value > 0 ? NoteOn : NoteOff, tick, channel, number, value});
    }
    return events;
}

} // namespace

std::optional<MidiFile> readMidi(std::string_view text)
{
    Bytes bytes(text);
    if (bytes.take(4) != "MThd") return std::nullopt;
    // Taking the header by its stated length skips fields that a longer one may add.
    Bytes header(bytes.take(bytes.number(4)));
    header.take(4); // the format and the number of tracks
    MidiFile file{.ticksPerQuarter = header.number(2)};
    // Stops at the end of the text, where take gives an empty string, or at the first chunk that
    // is not a track.
    while (bytes.take(4) == "MTrk")
        file.tracks.push_back(readTrack(Bytes(bytes.take(bytes.number(4)))));
    if (file.tracks.empty() || file.ticksPerQuarter == 0) return std::nullopt;
    return file;
}

} // namespace kestrune::bake
