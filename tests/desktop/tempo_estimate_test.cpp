/*
 * Checks the tempo estimate on made-up clicks, on sounds without a usable beat and on a sample of
 * the shipped songs. soundOf turns a Clicks description into mono samples by adding up strikes, so
 * the right tempo and first beat are known exactly. The songs go through SoundReader and
 * monoSamples instead and are held against their listed tempo.
 */
#include "desktop/host/music_cache.h"
#include "desktop/host/tempo_estimate.h"
#include "engine/audio/sound_reader.h"
#include "tests/desktop/baked_tempos.h"
#include "tests/support/journey.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace kestrune::desktop {
namespace {

/// A struck note: a sine that dies away.
float strike(double sinceOnset, double pitch)
{
    // By 0.15 s the note has faded to exp(-6), about 0.0025 of its start, so cutting it there adds
    // no click that could pass for an onset.
    if (sinceOnset < 0 || sinceOnset > 0.15) return 0;
    return static_cast<float>(std::exp(-sinceOnset * 40) * std::sin(2 * std::numbers::pi * pitch * sinceOnset));
}

struct Clicks {
    double notesPerMinute;
    double firstNote;            ///< seconds
    std::vector<float> loudness; ///< of each note of a repeating group, the first the beat
    int sampleRate = 44100;
    double seconds = 30;
};

std::vector<float> soundOf(const Clicks& clicks)
{
    std::vector<float> samples(static_cast<std::size_t>(clicks.seconds * clicks.sampleRate));
    const double note = 60 / clicks.notesPerMinute;
    for (int n = 0; clicks.firstNote + n * note < clicks.seconds; ++n) {
        const double onset = clicks.firstNote + n * note;
        const float loudness = 0.5f * clicks.loudness[n % clicks.loudness.size()];
        const auto from = static_cast<std::size_t>(onset * clicks.sampleRate);
        // A fifth of a second leaves room for the whole 0.15 s strike. The start is rounded down
        // to a sample, which may fall just before the onset, where strike gives 0.
        for (std::size_t i = from; i < samples.size() && i < from + clicks.sampleRate / 5; ++i)
            samples[i] += loudness * strike(static_cast<double>(i) / clicks.sampleRate - onset, 880);
    }
    return samples;
}

TEST(TempoEstimate, FindsTheTempoAndTheBeatOfSteadyNotes)
{
    struct Case {
        Clicks clicks;
        double bpm;
        double firstBeat;
    };
    // The expected beat may span several notes: 350 notes a minute in groups of four make 87.5
    // beats. The first beat is wanted within one beat of the start, so a first note at 1.2 s with
    // beats 0.617 s apart gives 0.583 s.
    const Case cases[] = {
        {{120, 0.37, {1, 0.6, 0.8, 0.6}}, 120, 0.37},
        {{97.3, 1.2, {1, 0.7}, 22050}, 97.3, 1.2 - 60 / 97.3},
        {{143.7, 0.05, {1, 0.5, 0.5, 0.5}, 48000, 50}, 143.7, 0.05},
        {{61, 0.5, {1}}, 122, 0.5},                           // too slow to play: doubled
        {{2 * 175, 0.3, {1, 0.4, 0.7, 0.4}}, 87.5, 0.3},      // quick notes: a row for each, at half the tempo
        {{300, 0.2, {1, 0.4, 0.4, 0.8, 0.4, 0.4}}, 150, 0.2}, // a jig: eighths, in threes
        {{3 * 100, 0.2, {1, 0.3, 0.3}}, 150, 0.2},            // a waltz's quick notes
    };
    for (const auto& [clicks, bpm, firstBeat] : cases) {
        SCOPED_TRACE(clicks.notesPerMinute);
        const std::optional<Tempo> tempo = estimateTempo(soundOf(clicks), clicks.sampleRate);
        ASSERT_TRUE(tempo);
        EXPECT_NEAR(tempo->bpm, bpm, bpm * 0.0002);
        const double beat = 60 / tempo->bpm;
        // The remainder by half a beat is the signed distance to the nearest half beat, so an
        // answer on the off-beat passes: at 120 bpm, 0.25 s away counts as 0.
        const double off = std::remainder(tempo->firstBeat - firstBeat, beat / 2);
        EXPECT_LT(std::abs(off), 0.008) << tempo->firstBeat;
        EXPECT_GE(tempo->firstBeat, 0);
        EXPECT_LT(tempo->firstBeat, beat);
    }
}

TEST(TempoEstimate, AnswersNothingWithoutABeat)
{
    // The fixed seed gives the same noise in each run.
    std::mt19937 random(7);
    std::normal_distribution<float> hiss(0, 0.2f);
    std::vector<float> noise(44100 * 20);
    for (float& sample : noise)
        sample = hiss(random);
    // Silence, hiss, and clicks that are steady but last just 3 s.
    const std::vector<float> cases[] = {
        std::vector<float>(44100 * 20), noise, soundOf({120, 0.3, {1}, 44100, 3}), // too short
    };
    for (const std::vector<float>& sound : cases)
        EXPECT_FALSE(estimateTempo(sound, 44100));
    // Good clicks at a sample rate of 0 must give no answer either.
    EXPECT_FALSE(estimateTempo(soundOf({120, 0.3, {1}}), 0));
}

// Every fifth, for time under the sanitizers; bench/ measures them all.
TEST(TempoEstimate, HitsTheListedTempoOfTheShippedSongs)
{
    const Driver game({.emptyScene = true});
    const std::vector<BakedTempo> songs = bakedSteadySongs();
    // Guards against a short or empty list, with which the loop would prove little; 40 songs mean
    // at least 8 tried.
    ASSERT_GE(songs.size(), 40u);
    int hits = 0, tried = 0;
    for (std::size_t i = 0; i < songs.size(); i += 5, ++tried) {
        const std::shared_ptr<SoundReader> music = SoundReader::open(songs[i].music);
        ASSERT_TRUE(music) << songs[i].music;
        const std::optional<Tempo> tempo = estimateTempo(monoSamples(*music), music->sampleRate());
        // No estimate at all counts as a miss.
        const bool hit = tempo && isListedTempo(tempo->bpm, songs[i].bpm);
        EXPECT_TRUE(hit) << songs[i].title << " " << songs[i].bpm << " " << (tempo ? tempo->bpm : 0);
        hits += hit;
    }
    EXPECT_GE(hits * 10, tried * 9);
}

} // namespace
} // namespace kestrune::desktop
