/*
 * Renders music and effects into memory and compares the samples with the signals the sound files
 * were made from. A test writes a sound, starts it on the mixer and pulls frames with `hear`;
 * playback moves on by such pulls or by `advance`, so the order of calls is the timeline. Other
 * tests cover decoding aside, files that hold no sound, and files that are shorter than they
 * claim.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_reader.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "tests/engine/sound_file.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <vector>

namespace kestrune {
namespace {

using testing::Each;
using testing::FloatEq;
using testing::FloatNear;
using testing::Pointwise;

constexpr int rate = Mixer::sampleRate;
constexpr int mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int flac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;

/// A rising tone: no stretch of it looks like another.
float sweepAt(double seconds)
{
    // The phase grows by 1500 + 800t radians per second, about 239 Hz at the start and 1770 Hz
    // after 12 s. That is far below half of 22050, the lowest sample rate used here.
    return static_cast<float>(0.5 * std::sin(1500 * seconds + 400 * seconds * seconds));
}

class Mixing : public testing::Test {
protected:
    /// Whatever the format, the name ends in ".mp3".
    std::string sweep(SoundShape shape)
    {
        // Each call replaces the same file. Since the name says mp3 for Ogg and FLAC bytes too,
        // the format has to be found from the content.
        return writeSound(folder / "sweep.mp3", shape, [&](int i) { return sweepAt(1.0 * i / shape.sampleRate); });
    }

    std::string level(float value, int frames)
    {
        // The value alone makes the name, so two levels of equal value but different length would
        // share one file.
        return writeSound(folder / std::to_string(value), {frames}, [value](int) { return value; });
    }

    /// The left channel of the next frames.
    std::vector<float> hear(int frames)
    {
        // The mixer fills left and right samples in turn, hence two floats a frame, with the left
        // one of frame i at 2 * i.
        std::vector<float> samples(2 * frames), left(frames);
        sound.render(samples, 0);
        for (int i = 0; i < frames; ++i)
            left[i] = samples[2 * i];
        return left;
    }

    TempFolder folder;
    Mixer sound;
};

TEST_F(Mixing, ASeekIsExactToTheSampleInEveryFormat)
{
    for (const int format : {mp3, ogg, flac}) {
        sound.playMusic(sweep({12 * rate, rate, format}));
        const std::vector<float> whole = hear(12 * rate);
        EXPECT_NEAR(whole[rate], sweepAt(1), 0.02) << "no delay at the start of " << format;
        // The seeks go backwards as well as forwards, the first one from the end of the sound.
        // Each frame plus 3000 must stay within `whole`, or `expected` would be read past its end.
        for (const int frame : {200'001, 7, 50'000, 90'000, 130'000, 520'000}) {
            sound.seekMusic(1.0 * frame / rate);
            const std::vector<float> expected(whole.begin() + frame, whole.begin() + frame + 3000);
            EXPECT_THAT(hear(3000), Pointwise(FloatNear(1e-3f), expected)) << format << " at " << frame;
        }
    }
}

TEST_F(Mixing, OtherSampleRatesKeepTheirPitchAndLength)
{
    for (const int fileRate : {22050, 48000}) {
        sound.playMusic(sweep({fileRate, fileRate}));
        // One second of file becomes `rate` frames whatever its own rate. Stopping 10 frames short
        // leaves the music playing, and the 20 frames after that pass the end.
        const std::vector<float> heard = hear(rate - 10);
        for (int i = 10; i < rate - 10; ++i)
            ASSERT_NEAR(heard[i], sweepAt(1.0 * i / rate), 1e-3) << fileRate << " at " << i;
        EXPECT_TRUE(sound.isMusicPlaying());
        hear(20);
        EXPECT_FALSE(sound.isMusicPlaying());
    }
}

TEST_F(Mixing, MusicPausesLoopsAndStops)
{
    sound.setMusicVolume(0.5f);
    sound.playMusic(level(0.5f, rate), true);
    sound.advance(0.75);
    sound.pauseMusic();
    EXPECT_THAT(hear(rate), Each(0.f));
    EXPECT_EQ(sound.musicPosition(), 0.75);

    sound.resumeMusic();
    EXPECT_THAT(hear(rate / 2), Each(0.25f));
    // 0.75 s and another 0.5 s make 1.25 s, which is 0.25 s into the second lap of a one-second
    // sound.
    EXPECT_EQ(sound.musicPosition(), 0.25);
    // The 0.75 s from before the pause are not in this count.
    EXPECT_EQ(sound.musicProgress().heard, 0.5);

    sound.stopMusic();
    // A resume after a stop must not bring the music back, unlike one after a pause.
    sound.resumeMusic();
    EXPECT_THAT(hear(10), Each(0.f));
}

TEST_F(Mixing, EffectsOverlapTakeTheirVolumeAndNeverClip)
{
    const std::string quiet = level(0.125f, 100);
    sound.playEffect(quiet);
    hear(50);
    const EffectId looping = sound.playEffect(quiet, true);
    // For 50 frames the rest of the first effect and the new one add up to 0.125 + 0.125. Then the
    // first is over, and the looping one passes its own end several times in the 500 frames.
    EXPECT_THAT(hear(50), Each(FloatEq(0.25f)));
    EXPECT_THAT(hear(500), Each(FloatEq(0.125f)));
    sound.pauseAllEffects();
    EXPECT_THAT(hear(10), Each(0.f));
    sound.resumeAllEffects();
    EXPECT_THAT(hear(10), Each(FloatEq(0.125f)));
    for (const float volume : {0.5f, 7.f}) {
        sound.setEffectsVolume(volume);
        hear(10); // it slides there
        // Compared with the volume the mixer reports and not with the one asked for, so the check
        // also holds if 7 is brought down to a limit.
        EXPECT_THAT(hear(10), Each(FloatEq(0.125f * sound.effectsVolume()))) << volume;
    }
    sound.stopEffect(looping);
    EXPECT_THAT(hear(10), Each(0.f));

    // Added up, a hundred effects would reach 12.5 times the effects volume. The mix has to stay
    // between 0.8999 and 1.0001: loud, but not beyond full scale.
    for (int i = 0; i < 100; ++i)
        sound.playEffect(quiet);
    EXPECT_THAT(hear(10), Each(FloatNear(0.95f, 0.0501f)));
}

TEST_F(Mixing, APreloadedEffectIsDecodedAsideAndPlaysWholeWhetherThatWasDoneOrNot)
{
    std::vector<std::function<void()>> aside;
    // The work is kept in a list instead of being run, so the test decides when each piece is
    // done.
    Mixer mixer([&](std::function<void()> work) { aside.push_back(std::move(work)); });
    const std::string first = level(0.125f, 100), second = level(0.25f, 100), missing = folder / "missing";
    for (const std::string& path : {first, second, missing, first})
        mixer.preloadEffect(path);
    ASSERT_EQ(aside.size(), 3u) << "the caller neither reads nor decodes, and each file is read once";
    aside[0]();
    // With the file gone, `first` can play only from what the work aside has left in memory.
    files::remove(first); // read and decoded already
    aside[2]();
    EXPECT_EQ(mixer.playEffect(missing), noEffect);
    const EffectId played = mixer.playEffect(first);
    EXPECT_NE(played, noEffect);
    mixer.playEffect(second); // before the work aside: decoded here, and that work then does nothing
    aside[1]();
    std::vector<float> samples(2 * 100);
    mixer.render(samples, 0);
    // 0.125 + 0.25: each effect sounds once, though `second` was also decoded by the late work.
    EXPECT_THAT(samples, Each(FloatEq(0.375f)));
}

TEST_F(Mixing, WhatIsNoSoundGivesALogLineAndSilence)
{
    const std::string whole = files::read(sweep({rate, rate, mp3})).value();
    files::write(folder / "empty", "");
    files::write(folder / "text", std::string(5000, 'x'));
    files::write(folder / "stump", whole.substr(0, 20));
    for (const char* name : {"missing", "empty", "text", "stump"}) {
        int lines = 0;
        setLogSink([&](LogLevel, std::string_view) { ++lines; });
        sound.playMusic(folder / name, true);
        sound.seekMusic(1);
        EXPECT_EQ(sound.playEffect(folder / name), noEffect);
        // The sink refers to `lines`, which ends with this round, so it has to be taken out first.
        setLogSink({});
        EXPECT_GT(lines, 0) << name;
        EXPECT_FALSE(sound.isMusicPlaying()) << name;
        EXPECT_THAT(hear(100), Each(0.f)) << name;
    }
}

TEST_F(Mixing, AFileThatWasCutShortEndsInSilence)
{
    for (const int format : {mp3, ogg, flac}) {
        const std::string whole = files::read(sweep({3 * rate, rate, format})).value();
        files::write(folder / "cut", whole.substr(0, whole.size() * 2 / 3));
        sound.playMusic(folder / "cut");
        // Two thirds of a 3 s sound end near 2 s, so this seek lands in the part that is gone. The
        // second heard next also passes the end the whole file would have had.
        sound.seekMusic(2.9);
        EXPECT_THAT(hear(rate), Each(0.f)) << format;
        EXPECT_FALSE(sound.isMusicPlaying()) << format;
    }
}

TEST_F(Mixing, ASoundEndsWhereItsBytesDoWhateverItsHeaderClaims)
{
    constexpr int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // 2^36 - 1 fills the 36 bits that a FLAC header has for its frame count; the WAV header claims
    // an hour. Both files hold one second.
    const std::pair<int, std::uint64_t> cases[] = {{flac, (1ull << 36) - 1}, {wav, 3600ull * rate}};
    for (const auto& [format, claimed] : cases) {
        const std::string honest = files::read(sweep({rate, rate, format})).value();
        files::write(folder / "lying", withClaimedLength(honest, format, claimed));
        const std::shared_ptr<SoundReader> lying = SoundReader::open(folder / "lying");
        ASSERT_TRUE(lying) << format;
        EXPECT_LE(lying->frameCount(), static_cast<std::int64_t>(honest.size()) * 8192) << format;
        // Reading twice the real length takes the reader past the end of the bytes, which corrects
        // its frame count.
        for (int i = 0; i < 2 * rate; ++i)
            lying->frame(i);
        EXPECT_EQ(lying->frameCount(), rate) << "read that far, its real end is known";

        sound.playMusic(folder / "lying");
        hear(2 * rate);
        EXPECT_FALSE(sound.isMusicPlaying()) << format;
    }
}

} // namespace
} // namespace kestrune
