/*
 * Turns a tune into voices, which are lists of strokes timed in seconds. Without a style the
 * melody is returned alone; with one, Arranger adds a band around it. The players think in steps
 * of the tune: beats lays a pattern over the bars, and play converts steps to seconds and cuts
 * strokes at chord changes. The patterns stop at mEnding, the start of the melody's last note.
 */
#include "tools/bake/sound/arrangement.h"

#include <algorithm>
#include <cmath>

namespace kestrune::bake {
namespace {

constexpr int octave = 12;
// MIDI keys. The melody, the chords and the bass each keep to a range of their own, so that none masks another.
constexpr int melodyCentre = 76;
constexpr int lowestChordKey = 52;
constexpr int lowestPadKey = 55;
constexpr int lowestBassKey = 33;

// The share of the tune after which each player joins in, at the next phrase.
constexpr double drumsEntry = 0.12;
constexpr double padEntry = 0.3;
constexpr double doublingEntry = 0.6;
constexpr int barsPerPhrase = 4;

constexpr double lastChordSeconds = 1.6;

// The key of a pitch class within the octave that begins at `lowest`. The remainder of a negative
// number is negative in C++, hence the added octave: for lowest 52 and class 0, -52 % 12 is -4,
// which becomes 8 and gives key 60.
int keyFrom(int lowest, int pitchClass)
{
    return lowest + ((pitchClass - lowest) % octave + octave) % octave;
}

/// The chord within one octave. Successive chords thus share keys and move by small steps.
std::vector<int> voicing(const Chord& chord, int lowest)
{
    std::vector<int> keys;
    for (const int tone : chord.tones)
        keys.push_back(keyFrom(lowest, tone));
    // From 52 up, the tones 0, 4, 7 give 52, 55, 60, and 5, 9, 0 give 53, 57, 60. Broken patterns
    // count the keys in this rising order.
    std::ranges::sort(keys);
    return keys;
}

int bassKey(const Chord& chord, char letter)
{
    const int root = keyFrom(lowestBassKey, chord.bass);
    if (letter == 'o') return root + octave;
    // A chord that lacks the fifth keeps the root, so that the bass plays no foreign tone. The
    // fifth is folded into the same octave and may lie below the root: for bass 7 the root is 43
    // and the fifth 38.
    const int fifth = (chord.bass + 7) % octave;
    return letter == 'f' && chord.tones.contains(fifth) ? keyFrom(lowestBassKey, fifth) : root;
}

// Notes that start before the step `from` are left out whole. The keys of one note become strokes
// with the same times.
Voice melodyVoice(const Tune& tune, const Instrument* instrument, int transposition, int from = 0)
{
    Voice voice{instrument};
    for (const Note& note : tune.melody) {
        if (note.start < from) continue;
        for (const int key : note.keys) {
            voice.strokes.push_back(
                {tune.secondsAt(note.start), tune.secondsAt(note.end()), key + transposition, note.velocity});
        }
    }
    return voice;
}

// Plays one tune in one style. It holds references to both, so they must outlive it, and the
// melody needs at least one note, from which the ending is taken.
class Arranger {
public:
    Arranger(const Tune& tune, const Style& style) : mTune(tune), mStyle(style), mEnding(tune.melody.back().start) {}

    std::vector<Voice> voices(const Instrument* lead) const
    {
        Voice melody = melodyVoice(mTune, lead, melodyShift());
        melody.strokes.back().end = endSeconds();
        Voice doubling = melodyVoice(mTune, findInstrument("flute"), melodyShift(), entry(doublingEntry));
        doubling.level = -11;
        doubling.pan = 0.2f;
        return {melody, doubling, keys(), bass(), pad(), drums()};
    }

private:
    struct Beat {
        char letter;
        int start;
        int end;
        int velocity;
    };

    double endSeconds() const { return mTune.secondsAt(mEnding) + lastChordSeconds; }

    int melodyShift() const
    {
        double sum = 0;
        for (const Note& note : mTune.melody)
            sum += note.keys.back();
        // Whole octaves keep the melody in tune with the chords, which are not shifted. If the
        // last keys of the notes average 62, (76 - 62) / 12 is about 1.17, so the melody rises by
        // one octave.
        return octave * static_cast<int>(std::lround((melodyCentre - sum / mTune.melody.size()) / octave));
    }

    /// Phrases count from the bar after the melody's first note, if that is an upbeat.
    int entry(double share) const
    {
        const int bar = mTune.barLength;
        // Adding half a bar rounds to the nearest one. With firstBar 0 and bars of 16 steps, a
        // melody that starts at step 12 counts from 16, and one that starts at 4 counts from 0.
        const int firstPhrase = mTune.firstBar + (mTune.melody.front().start - mTune.firstBar + bar / 2) / bar * bar;
        const int phrase = barsPerPhrase * bar;
        // Rounded up to whole phrases: with 64 steps to a phrase and 600 up to the ending, a share
        // of 0.3 is 180 steps, so the entry comes after 192. In a very short tune it may lie past
        // the ending, and the player then has no pattern to play.
        return firstPhrase + static_cast<int>(std::ceil(share * (mEnding - firstPhrase) / phrase)) * phrase;
    }

    int nextChange(int step) const
    {
        // Needs the chords sorted by start. The result lies after `step` even if a chord starts
        // right there, so the loop in pad() always moves on.
        const auto next = std::ranges::upper_bound(mTune.chords, step, {}, &Chord::start);
        return next == mTune.chords.end() ? mEnding : std::min(next->start, mEnding);
    }

    /// The pattern played over and over, up to the melody's last note, where the band stops on one chord.
    std::vector<Beat> beats(std::string_view pattern, int from) const
    {
        std::vector<Beat> found;
        const int size = static_cast<int>(pattern.size());
        // Multiplying before dividing keeps rounding errors from adding up. Six letters in a bar
        // of 16 steps fall on 0, 2, 5, 8, 10 and 13, and the next bar begins at 16 exactly.
        const auto stepOf = [&](int count) { return from + count * mTune.barLength / size; };
        // The size is tested first, since stepOf divides by it; an empty pattern has no beats.
        for (int count = 0; size > 0 && stepOf(count) < mEnding; ++count) {
            const char letter = pattern[count % size];
            if (letter == '.' || !mTune.chordAt(stepOf(count))) continue;
            // A hold needs a beat before it, whose end or letter is used below.
            if (letter == '-' && found.empty()) continue;
            const bool chordChanges = mTune.chordAt(stepOf(count))->start == stepOf(count);
            const int velocity = count % size == 0 ? 88 : count % 2 == 0 ? 78 : 70;
            // A hold lengthens the previous beat, but over a chord change it strikes again with
            // that beat's letter, so that the new chord is heard.
            if (letter == '-' && !chordChanges)
                found.back().end = stepOf(count + 1);
            else
                found.push_back(
                    {letter == '-' ? found.back().letter : letter, stepOf(count), stepOf(count + 1), velocity});
        }
        return found;
    }

    void play(Voice& voice, const std::vector<int>& keys, int start, int end, int velocity) const
    {
        // Only the last chord starts at mEnding, as the patterns end before it; it rings for a
        // fixed time. Other strokes stop at the next chord, however long the caller wanted them.
        const double endTime = start == mEnding ? endSeconds() : mTune.secondsAt(std::min(end, nextChange(start)));
        for (const int key : keys)
            voice.strokes.push_back({mTune.secondsAt(start), endTime, key, velocity});
    }

    void playLastChord(Voice& voice, int lowest) const
    {
        if (const Chord* chord = mTune.chordAt(mEnding)) play(voice, voicing(*chord, lowest), mEnding, mEnding, 80);
    }

    Voice keys() const
    {
        // A pattern with a 'c' strikes whole chords; in others, digits from '1' pick single keys.
        const bool isBroken = mStyle.keys.find('c') == mStyle.keys.npos;
        Voice voice{findInstrument(mStyle.keysInstrument), isBroken ? -5.f : -7.5f, -0.3f};
        // Keys of a broken chord sound for at least two letters, so that they overlap: 4 steps for
        // 8 letters in a bar of 16.
        const int ring = isBroken ? 2 * mTune.barLength / static_cast<int>(mStyle.keys.size()) : 0;
        for (const Beat& beat : beats(mStyle.keys, mTune.firstBar)) {
            std::vector<int> keys = voicing(*mTune.chordAt(beat.start), lowestChordKey);
            if (isBroken && !keys.empty()) {
                const size_t place = beat.letter - '1';
                // Digits beyond the chord go on an octave higher: with keys 52, 55, 60, the letter
                // '4' is place 3 and gives 52 + 12 = 64.
                keys = {keys[place % keys.size()] + octave * static_cast<int>(place / keys.size())};
            }
            play(voice, keys, beat.start, std::max(beat.end, beat.start + ring), beat.velocity);
        }
        playLastChord(voice, lowestChordKey);
        return voice;
    }

    Voice bass() const
    {
        Voice voice{findInstrument(mStyle.bassInstrument), -4};
        for (const Beat& beat : beats(mStyle.bass, mTune.firstBar)) {
            const Chord& chord = *mTune.chordAt(beat.start);
            // The beat on which a chord starts takes its bass note, whatever the pattern says, to
            // make the change clear.
            const char letter = chord.start == beat.start ? 'r' : beat.letter;
            play(voice, {bassKey(chord, letter)}, beat.start, beat.end, beat.velocity);
        }
        if (const Chord* chord = mTune.chordAt(mEnding)) play(voice, {bassKey(*chord, 'r')}, mEnding, mEnding, 88);
        return voice;
    }

    Voice pad() const
    {
        Voice voice{findInstrument("strings"), -14, 0.3f};
        // One long stroke per chord: the end passed is the tune's, and play shortens it to the
        // next change.
        for (int step = entry(padEntry); step < mEnding; step = nextChange(step))
            if (const Chord* chord = mTune.chordAt(step)) play(voice, voicing(*chord, lowestPadKey), step, mEnding, 72);
        playLastChord(voice, lowestPadKey);
        return voice;
    }

    Voice drums() const
    {
        Voice voice{findInstrument("drums"), -6};
        // The patterns are layered in one voice. Drums have no stroke at the ending, unlike the
        // other players.
        for (const std::string_view pattern : mStyle.drums) {
            for (const Beat& beat : beats(pattern, entry(drumsEntry)))
                play(voice, {drumKey(beat.letter)}, beat.start, beat.end, beat.velocity);
        }
        return voice;
    }

    const Tune& mTune;
    const Style& mStyle;
    int mEnding; ///< the step of the melody's last note
};

} // namespace

// An unknown name becomes a problem at its header line and gives no voices. The lead is checked
// first, so a wrong style shows only once the lead is right. Without a style, the melody keeps its
// written pitch.
std::vector<Voice> arrange(const Tune& tune, const AbcSource& source, Problems& problems)
{
    const std::string leadName = source.field("lead", "piano");
    const std::string styleName = source.field("style");
    const Instrument* lead = findInstrument(leadName);
    const Style* style = findStyle(styleName);
    if (!lead)
        problems.add(source.placeOf("lead"), "unknown instrument " + leadName);
    else if (styleName.empty())
        return {melodyVoice(tune, lead, 0)};
    else if (!style)
        problems.add(source.placeOf("style"), "unknown style " + styleName);
    else
        return Arranger(tune, *style).voices(lead);
    return {};
}

} // namespace kestrune::bake
