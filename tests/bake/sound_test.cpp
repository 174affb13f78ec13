/*
 * Bakes short tunes in ABC notation and checks the tiles read from them, the place and reason of
 * reported mistakes, and the sound that comes out. tuneOf() wraps music in a header of fixed
 * length, so the tests can predict line numbers; decode() and peakOf() read sound files back for
 * measuring. The loudness meter is tested on a computed tone and then used in the last test, which
 * measures the build's own baked sounds and not a scratch bake.
 */
#include "tests/bake/scratch_bake.h"
#include "tools/bake/sound/audio.h"
#include "tools/bake/sound/loudness.h"
#include "tools/bake/sound/plan_sound.h"
#include "tools/bake/sound/song.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <sndfile.h>

namespace kestrune::bake {
namespace {

using namespace testing;

/// Left and right samples in turn.
std::vector<float> decode(const std::string& path)
{
    // libsndfile wants this zeroed before it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // An unreadable file gives no samples, so its peak is 0 and the checks on level or length
    // fail.
    if (!file) return {};
    std::vector<float> samples(info.frames * info.channels);
    // sf_read_float() counts single samples, not frames, and returns how many it read, so a short
    // read trims the rest.
    samples.resize(sf_read_float(file, samples.data(), std::ssize(samples)));
    sf_close(file);
    return samples;
}

float peakOf(const float* samples, size_t count)
{
    float peak = 0;
    for (const float* sample = samples; sample != samples + count; ++sample)
        peak = std::max(peak, std::abs(*sample));
    return peak;
}

/// The music begins on line 8; `directive` is line 6.
std::string tuneOf(const std::string& music, const std::string& directive = "%", int id = 7)
{
    return fmt::format("X:{}\nT:Test\nM:4/4\nL:1/8\nQ:1/4=120\n{}\nK:C\n{}\n", id, directive, music);
}

class SoundBake : public ScratchBake {
protected:
    BakeReport bake() { return runBake(mSettings, {{"sound", planSound}}); }

    BakeReport bakeSong(const std::string& tune, const std::string& order = "test\n")
    {
        write("songs/test.abc", tune);
        write("songs/order.txt", order);
        return bake();
    }
};

TEST_F(SoundBake, TilesFollowTheMelodyThroughRepeatsTiesAndOrnaments)
{
    Problems problems;
    const auto source =
        splitTunes("test.abc", tuneOf("|:c2 d/e/f !double!g4:|\nA3-A z!skip!B (3cde|!hold!c2 !tap!d6|"), problems);
    // Row 4 holds the first note, and a row is one eighth. The bar c2 d/e/f g4 gives tiles at 4,
    // 6, 7 and 8: e/ comes half a row after d/ and gets none. The repeat adds 8 to each. The tied
    // A3-A is one tile of four rows, the skipped B has none, and the triplet puts three tiles into
    // two rows, 0.67 each.
    const auto song = readSong(source.at(0), mRoot, problems);
    ASSERT_TRUE(song) << PrintToString(problems.lines());

    std::vector<std::string> tiles;
    for (const Tile& tile : song->tiles) {
        // The factor 1.0 makes this a floating-point division; whole numbers would lose the
        // triplet's fractions.
        tiles.push_back(fmt::format("{:.3g}+{:.2g}{}", 1.0 * tile.start / stepsPerRow, 1.0 * tile.length / stepsPerRow,
                                    tile.has(Mark::Double) ? " double" : ""));
    }
    EXPECT_THAT(tiles, ElementsAre("4+1", "6+1", "7+1", "8+1 double", "12+1", "14+1", "15+1", "16+1 double", "20+4",
                                   "26+0.67", "26.7+0.67", "27.3+0.67", "28+2", "30+1"));
    // Fourteen tiles with the two doubles counted twice make 16, at 3 each. The two held tiles, of
    // four and two rows, add 2 each, which gives 52.
    EXPECT_EQ(song->fullScore(), 16 * 3 + 2 * 2);
}

TEST_F(SoundBake, AMistakeIsReportedWithItsLine)
{
    const std::string start = "cdef gabc|cdef gabc|\n";
    const std::string hardNew = "%%chart new\n%%list hard";
    // The line is where the author of a tune has to look: 1 for the tune as a whole, 5 for its
    // tempo, 6 for the directive, and 8 or later for the music. For example, "cdef gab|" has seven
    // eighths where 4/4 needs eight, and the tile on c/ lasts 0.5 rows, below the 0.6 allowed.
    const struct {
        std::string tune;
        int line;
        const char* reason;
    } cases[] = {
        {tuneOf("c2d2e2f2|"), 1, "at least 6 rows"},
        {tuneOf(start + "cdef gab|c8|"), 9, "time units"},
        {tuneOf(start + "!wobble!c8|"), 9, "unknown mark !wobble!"},
        {tuneOf(start + "\"Cwhat\"c8|"), 9, "chord"},
        {tuneOf("cdef gabc|c2z2 !switch!c4|"), 8, "first ten rows"},
        {tuneOf(start + "!switch!c3 d5|"), 9, "at least four rows"},
        {tuneOf(start + "c/!double!d/ e7|"), 9, "less than 0.6 rows"},
        {tuneOf(start + "[Q:1/4=240]cdef g4|", "%%chart new"), 9, "less than 0.6 rows"},
        {tuneOf(start + "!hold!c d7|"), 9, "at least 1.5 rows"},
        {tuneOf(start + "!big!c8|"), 9, "needs %%chart new"},
        {tuneOf(start + "[Q:1/4=130]c8|"), 5, "needs %%chart new"},
        {tuneOf(start + "!snow!c8|", "%%chart new"), 9, "needs a classic chart"},
        {tuneOf(start + "!left!c8|", "%%chart new"), 9, "hard or expert"},
        {tuneOf(start + "!life!c8|", "%%chart new"), 9, "last tile"},
        {tuneOf(start + "!slower!c!slower!d!slower!e!slower!f !slower!g!steady!a c2|c8|", "%%chart new"), 9, "stop"},
        {tuneOf(start + "!hold!!up!c8|", hardNew), 10, "cannot be held"},
        {tuneOf(start, "%%list coins=lots"), 6, "coins=lots"},
        {tuneOf(start, "%%list tries=3"), 6, "a free song"},
        {tuneOf(start, "%%list download", 1304), 6, "needs %%chart new"},
        {tuneOf(start, "%", 1222), 1, "the game's own"},
        {tuneOf(start, "%%lead kazoo"), 6, "unknown instrument"},
        {tuneOf(start, "%%style grunge"), 6, "unknown style"},
        {tuneOf(start, "%%tempo 3"), 6, "unknown directive"},
    };
    for (const auto& [tune, line, reason] : cases)
        EXPECT_THAT(bakeSong(tune), failsAt(fmt::format("test.abc:{}", line), reason)) << tune;

    EXPECT_THAT(bakeSong(tuneOf(start), "test\nother\n"), failsAt("order.txt:2", "no other.abc"));
    // The tune has id 7 by default, so "stars 7" names the same song again.
    EXPECT_THAT(bakeSong(tuneOf(start), "test\nstars 7\n"), failsAt("order.txt:2", "listed twice"));
    EXPECT_THAT(bakeSong(tuneOf(start), "stars 8\n"), failsAt("test.abc:1", "not in order.txt"));
}

TEST_F(SoundBake, ASongComesOutTheSameEveryTimeAndOnlyOnce)
{
    ASSERT_THAT(bakeSong(tuneOf("\"C\"cdef gabc|\"G\"d8|", "%%style pop")).problems.lines(), IsEmpty());
    const std::string music = baked("assets/cv/7.mp3");
    EXPECT_EQ(bake().baked, 0);

    // Without any outputs the bake has to make the song anew, so the comparison below is between
    // two separate encodings.
    std::filesystem::remove_all(mSettings.outputDir);
    bake();
    // Two missing files would both read as empty text and compare as equal.
    EXPECT_FALSE(music.empty());
    EXPECT_TRUE(baked("assets/cv/7.mp3") == music);
}

TEST_F(SoundBake, AnMp3DecodesToTheSameFramesAtTheSameTimes)
{
    constexpr size_t click = 12345;
    // 30001 is no multiple of the 1152 frames in an MP3 block, so padding left at the end would
    // change the size, and a delay left at the start would move the click.
    Audio audio(30001);
    audio[click] = {0.8f, 0.8f};
    ASSERT_TRUE(writeFile(mRoot + "/click.mp3", encodeMp3(audio).value()));

    const std::vector<float> samples = decode(mRoot + "/click.mp3");
    EXPECT_EQ(samples.size(), 2 * audio.size());
    // The samples alternate between left and right, so the index is halved: 24690 and 24691 both
    // give frame 12345.
    EXPECT_EQ(size_t(std::ranges::max_element(samples) - samples.begin()) / 2, click);
}

TEST(Loudness, ATenthOfFullScaleInBothEarsIsMinusTwentyLufsAndSilencePlaysNoPart)
{
    // The silence comes first and is simply the zeros that the vector starts with; both ears get
    // the same tone.
    const auto tone = [](double seconds, double silentSeconds) {
        std::vector<float> samples(2 * framesIn(silentSeconds + seconds));
        for (size_t frame = framesIn(silentSeconds); frame < samples.size() / 2; ++frame)
            samples[2 * frame] = samples[2 * frame + 1] =
                0.1f * std::sin(2 * std::numbers::pi * 997 * frame / sampleRate);
        return samples;
    };
    // A sine of amplitude 0.1 has a mean level 3 dB below its peak of -20 dB, and the second ear
    // adds those 3 dB back.
    EXPECT_NEAR(loudnessOf(tone(5, 0), sampleRate), -20, 0.05);
    // The tone fills 5 of 25 seconds. An average over the whole would be 10 * log10(1 / 5), about
    // 7 dB, lower, so the silence has to be left out.
    EXPECT_NEAR(loudnessOf(tone(5, 20), sampleRate), -20, 0.25) << "measured over the whole, it would be -27";
}

TEST(BakedSound, NothingClipsOrIsSilentAndSongsAreEquallyLoud)
{
    std::vector<double> loudness;
    for (const std::string folder : {KESTRUNE_BAKE_DIR "/assets/", KESTRUNE_BAKE_DIR "/server/"}) {
        for (const std::string& file : filesBelow(folder, ".mp3")) {
            SCOPED_TRACE(file);
            const std::vector<float> samples = decode(folder + file);
            EXPECT_THAT(peakOf(samples.data(), samples.size()), AllOf(Gt(0.1f), Lt(0.98f)));

            // Files ending in _s.mp3 are not treated as songs; they get the peak check above but
            // not the ones for length, quiet start and equal loudness.
            const bool isSong = (file.starts_with("cv/") || file.starts_with("mp3/")) && !file.ends_with("_s.mp3");
            if (!isSong) continue;
            loudness.push_back(loudnessOf(samples, sampleRate));
            // 45 to 75 seconds, with two samples a frame. Being an assertion, it also guarantees
            // that the first 0.6 seconds read below exist.
            ASSERT_THAT(samples.size(), AllOf(Ge(2 * framesIn(45)), Le(2 * framesIn(75))));
            EXPECT_LT(peakOf(samples.data(), 2 * framesIn(0.6)), 1e-3f) << "the game mutes the first 0.6 s";
        }
    }
    // The largest and smallest of an empty list are undefined, and a build without baked songs
    // would otherwise go unnoticed.
    ASSERT_THAT(loudness, Not(IsEmpty()));
    EXPECT_LE(std::ranges::max(loudness) - std::ranges::min(loudness), 3);
}

} // namespace
} // namespace kestrune::bake
