// abc2midi knows nothing of tile marks or of source lines. So each is written into its input as a numbered cue, a
// controller change, which comes out just before the note that it belongs to, however often that is repeated.
#include "tools/bake/core/files.h"
#include "tools/bake/core/text.h"
#include "tools/bake/sound/midi.h"
#include "tools/bake/sound/tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

// The position of a name is the value of its Mark, and both decoration and markName cast between
// the two. The assertion below checks only the count, so a new mark must go in the same place in
// both lists.
constexpr std::array markNames{"!hold!",   "!tap!",    "!skip!",   "!double!", "!switch!", "!triplet!", "!snow!",
                               "!moving!", "!big!",    "!slant!",  "!left!",   "!right!",  "!up!",      "!down!",
                               "!life!",   "!shield!", "!faster!", "!slower!", "!steady!"};
static_assert(markNames.size() == static_cast<size_t>(Mark::Steady) + 1);
// These pass through to abc2midi unchanged, where they set the velocity.
constexpr std::array dynamics{"!pp!", "!p!", "!mp!", "!mf!", "!f!", "!ff!"};

// Channels count from 0, as they do in the events of readMidi.
enum Channel { melodyChannel, bassChannel, chordChannel };
enum Controller { cueHigh = 102, cueLow = 103 };
// A controller's value has 7 bits, so a cue's number is split over two controllers: cue 300 is
// sent as 2 and 44, since 2 * 128 + 44 = 300.
constexpr int controllerValues = 128;

// The last has the chord symbols struck 24 times a bar, which is how the harmony is read back.
constexpr std::array playingRules{"%%MIDI ratio 3 1", "%%MIDI chordattack 0", "%%propagate-accidentals octave",
                                  "%%MIDI gchord bbbbbbbbbbbbbbbbbbbbbbbb"};

// What a cue's number stands for. A cue without a mark tells only the source line.
struct Cue {
    int line = 0;
    std::optional<Mark> mark;
};

/// The value of a text such as "6/8"; 0 if it is none.
double fractionFrom(const std::string& text)
{
    const auto terms = split(text, '/');
    if (terms.size() != 2) return 0;
    const double denominator = numberFrom(terms[1]).value_or(0);
    return denominator > 0 ? numberFrom(terms[0]).value_or(0) / denominator : 0;
}

// Reads one tune, once. writeInput fills mCues and mSourceLines; convert uses the lines to place
// abc2midi's messages, and readMelody uses the cues to give notes their marks and lines.
class TuneReader {
public:
    TuneReader(const AbcSource& source, Problems& problems) : mSource(source), mProblems(problems) {}

    std::optional<Tune> read(const std::string& scratchDir)
    {
        const double row = fractionFrom(mSource.field("L"));
        const double bar = fractionFrom(mSource.field("M"));
        // A failure does not return at once: writeInput still runs, so unknown marks are reported
        // in the same pass.
        if (row <= 0 || bar < row) fail(mSource.placeOf("M").line, "write M: and L: as fractions, such as 4/4 and 1/8");
        writeInput();
        const auto midi = mFailed ? std::nullopt : convert(scratchDir);
        if (!midi) return std::nullopt;

        // This must be set before any call of stepAt, which divides by it. With L:1/8 and 480
        // ticks in a quarter, a row is 0.125 * 4 * 480 = 240 ticks. A 4/4 bar is then 8 rows.
        mTicksPerRow = row * 4 * midi->ticksPerQuarter;
        mTune.barLength = static_cast<int>(std::lround(bar / row * stepsPerRow));
        readTempos(midi->tracks.front(), row);
        for (const auto& track : midi->tracks) {
            readMelody(track);
            readChords(track);
        }
        if (mTune.melody.empty() || mTune.tempos.empty()) fail(mSource.start.line, "the tune has no notes");
        return mFailed ? std::nullopt : std::optional(mTune);
    }

private:
    // Only records the problem and sets the flag; the caller goes on and may find more.
    void fail(int line, const std::string& reason)
    {
        mProblems.add(mSource.placeAt(line), reason);
        mFailed = true;
    }

    // Each call adds one line of input and one entry to mSourceLines, so the text must not contain
    // a line break, or later messages would point to the wrong source line.
    void writeLine(const std::string& text, int line)
    {
        mInput += text + '\n';
        mSourceLines.push_back(line);
    }

    void writeInput()
    {
        int line = mSource.start.line;
        for (const std::string& text : split(mSource.text, '\n')) {
            // A letter and a colon make a field, which must not get cues. A line that opens with
            // "|:" is music, the start of a repeat.
            const bool isField = text.size() >= 2 && text[1] == ':' && text[0] != '|';
            // Comment lines and empty ones are left out; an empty line would end the tune in ABC.
            // The line number still advances for them below.
            if (!text.starts_with('%') && !text.empty()) writeLine(isField ? text : withCues(text, line), line);
            // The rules go in right after the line before the body, so they follow the header and
            // apply to the music from its start.
            if (++line != mSource.bodyLine) continue;
            for (const char* rule : playingRules)
                writeLine(rule, line);
        }
    }

    // The high part is written first, because readMelody acts when the low part arrives.
    std::string cue(int line, std::optional<Mark> mark = {})
    {
        const size_t index = mCues.size();
        mCues.push_back({line, mark});
        return fmt::format("[I:MIDI=control {} {}][I:MIDI=control {} {}]", +cueHigh, index / controllerValues, +cueLow,
                           index % controllerValues);
    }

    std::string withCues(const std::string& music, int line)
    {
        std::string result = cue(line);
        // Splitting at '!' leaves music at even places and names at odd ones: "C !hold!D" gives "C
        // ", "hold" and "D". What follows a '%' is a comment and is dropped first.
        const auto pieces = split(music.substr(0, music.find('%')), '!');
        for (size_t index = 0; index < pieces.size(); ++index)
            result += index % 2 == 0 ? pieces[index] : decoration('!' + pieces[index] + '!', line);
        return result;
    }

    std::string decoration(const std::string& name, int line)
    {
        const auto mark = std::ranges::find(markNames, name);
        // The cue takes the place of the mark, so abc2midi never sees a name it does not know.
        if (mark != markNames.end()) return cue(line, static_cast<Mark>(mark - markNames.begin()));
        if (std::ranges::count(dynamics, name) == 0) fail(line, "unknown mark " + name);
        return name;
    }

    std::optional<MidiFile> convert(const std::string& scratchDir)
    {
        std::error_code error;
        std::filesystem::create_directories(scratchDir, error);
        // mkdtemp replaces the X's in place with a unique ending, so jobs that share the scratch
        // directory do not overwrite each other's files.
        std::string folder = scratchDir + "/abc-XXXXXX";
        const bool ran = mkdtemp(folder.data()) && writeFile(folder + "/in.abc", mInput) &&
                         runProgram({"abc2midi", folder + "/in.abc", "-o", folder + "/out.mid"}, folder + "/log");
        // The log is read even if the program failed, since its messages name the line at fault.
        for (const std::string& message : split(readFile(folder + "/log").value_or(""), '\n'))
            reportMessage(message);
        auto midi = readMidi(readFile(folder + "/out.mid").value_or(""));
        std::filesystem::remove_all(folder, error);
        // The general message is added only if nothing more exact was reported. A warning fails
        // the tune just as an error does.
        if (!mFailed && (!ran || !midi)) fail(mSource.start.line, "abc2midi (package abcmidi) could not be run");
        return mFailed ? std::nullopt : midi;
    }

    /// "Warning in line-char 14-9 : Bar 5 has ..."
    void reportMessage(const std::string& message)
    {
        if (!message.starts_with("Error") && !message.starts_with("Warning")) return;
        // If the message has no position, sscanf leaves this at 1. For "line-char 14-9" it becomes
        // 14, and entry 13 of mSourceLines gives the source line. The clamp keeps a number past
        // the end within the list.
        size_t inputLine = 1;
        std::sscanf(message.c_str(), "%*s in line-char %zu", &inputLine);
        const size_t index = std::clamp<size_t>(inputLine, 1, mSourceLines.size()) - 1;
        // Without a colon, find gives npos, and adding 1 wraps to 0, so the whole message is kept.
        fail(mSourceLines[index], trimmed(message.substr(message.find(':') + 1)));
    }

    /// Notes come out one tick late.
    int stepAt(int tick) const { return static_cast<int>(std::lround((tick - 0.5) / mTicksPerRow * stepsPerRow)); }

    void readTempos(const std::vector<MidiEvent>& track, double row)
    {
        for (const MidiEvent& event : track) {
            if (event.kind != MidiEvent::Kind::Tempo) continue;
            // With 500000 microseconds in a quarter and L:1/8, a row lasts 0.25 s and the tempo is
            // 30 / 0.25 = 120, that is, two rows to a beat.
            const double rowSeconds = event.value * 1e-6 * 4 * row;
            const Tempo tempo{stepAt(event.tick), std::round(30 / rowSeconds * 100) / 100};
            // Of several tempos on one step, the last one counts.
            if (!mTune.tempos.empty() && mTune.tempos.back().start == tempo.start) mTune.tempos.pop_back();
            mTune.tempos.push_back(tempo);
        }
    }

    void readMelody(const std::vector<MidiEvent>& track)
    {
        using enum MidiEvent::Kind;
        std::vector<Note>& melody = mTune.melody;
        // Collects the marks and the line from cues until a note begins.
        Note next;
        size_t cueIndex = 0;
        for (const MidiEvent& event : track) {
            if (event.channel != melodyChannel) continue;
            const int step = stepAt(event.tick);
            if (event.kind == Control && event.number == cueHigh) cueIndex = event.value * controllerValues;
            if (event.kind == Control && event.number == cueLow) applyCue(next, cueIndex + event.value);
            // In a chord, each key that ends sets the length again, so the last one decides.
            if (event.kind == NoteOff && !melody.empty()) melody.back().length = step - melody.back().start;
            if (event.kind != NoteOn) continue;
            // Keys struck on the same step join one note, which keeps the velocity of the first.
            // The marks are cleared once used, or they would cling to later notes too.
            if (melody.empty() || melody.back().start != step) {
                melody.push_back({.start = step, .velocity = event.value, .marks = next.marks, .line = next.line});
                next.marks.clear();
            }
            std::vector<int>& keys = melody.back().keys;
            // Keys stay in ascending order, so back() is the highest, which layTiles takes as the
            // tile's key.
            keys.insert(std::ranges::upper_bound(keys, event.number), event.number);
        }
    }

    // Marks add up until the next note, while the line is replaced by each cue. An index beyond
    // the list is ignored.
    void applyCue(Note& note, size_t index) const
    {
        if (index >= mCues.size()) return;
        note.line = mCues[index].line;
        if (mCues[index].mark) note.marks.insert(*mCues[index].mark);
    }

    void readChords(const std::vector<MidiEvent>& track)
    {
        std::vector<Chord>& chords = mTune.chords;
        for (const MidiEvent& event : track) {
            if (event.kind != MidiEvent::Kind::NoteOn) continue;
            // Each bass note opens a chord, and the chord notes after it add their tones. Octaves
            // are dropped by the remainder: keys 43 and 55 both give 7.
            if (event.channel == bassChannel) chords.push_back({stepAt(event.tick), event.number % 12});
            if (event.channel == chordChannel && !chords.empty()) chords.back().tones.insert(event.number % 12);
        }
        const auto isSame = [](const Chord& a, const Chord& b) { return a.bass == b.bass && a.tones == b.tones; };
        // The many strikes of an unchanged harmony shrink to the first, so a chord's start is
        // where the harmony changes.
        chords.erase(std::unique(chords.begin(), chords.end(), isSame), chords.end());
    }

    const AbcSource& mSource;
    Problems& mProblems;
    bool mFailed = false;
    std::string mInput;
    std::vector<int> mSourceLines; ///< for each line of the input
    std::vector<Cue> mCues;
    double mTicksPerRow = 0;
    Tune mTune;
};

} // namespace

std::string markName(Mark mark)
{
    return markNames[static_cast<size_t>(mark)];
}

std::optional<Tune> readTune(const AbcSource& source, const std::string& scratchDir, Problems& problems)
{
    return TuneReader(source, problems).read(scratchDir);
}

} // namespace kestrune::bake
