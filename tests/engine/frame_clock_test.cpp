/*
 * Runs the frame clock against the mixer's reports and checks that frame times add up to what is
 * heard, yet stay smooth. One test simulates an hour on a sound card that runs half a percent fast
 * or slow, with stalls; another changes the music under steady frames; the last passes hand-made
 * progress values. Time is a plain variable that the tests advance themselves.
 */
#include "engine/audio/frame_clock.h"
#include "engine/audio/mixer.h"
#include "engine/io/temp_folder.h"
#include "tests/engine/sound_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kestrune {
namespace {

constexpr double frameInterval = 1.0 / 60;

struct Conditions {
    // Seconds of sound played per second of frame time: at 1.005 the card would run 18 s ahead
    // within the hour if nothing corrected for it.
    double deviceSpeed;
    bool deviceStalls; ///< or else the frame loop does
};

/// A sound card with a clock of its own, which asks the real mixer for 12 ms at a time, each time a little late.
class SimulatedDevice {
public:
    SimulatedDevice(Mixer& mixer, double speed) : mMixer(mixer), mSpeed(speed) {}

    void runUntil(double now)
    {
        // The schedule moves on by the buffer's length alone, so a late request does not delay
        // those after it.
        for (; mNextBufferAt + mLateness <= now; mNextBufferAt += bufferSeconds / mSpeed) {
            // The time passed is when this buffer will be heard: the moment of the request plus
            // two buffers, about 24 ms.
            mMixer.render(mBuffer, mNextBufferAt + mLateness + outputDelay);
            mLateness = std::uniform_real_distribution(0.0, 0.002)(mRandom);
            mRendered += bufferSeconds;
        }
    }
    // `heardAt` measures from the next request, so the true position falls back by `seconds *
    // mSpeed` at once.
    void stall(double seconds) { mNextBufferAt += seconds; }
    /// The truth, known without the mixer.
    double heardAt(double now) const { return mRendered + (now - mNextBufferAt - outputDelay) * mSpeed; }

private:
    static constexpr int bufferFrames = 529;
    static constexpr double bufferSeconds = 1.0 * bufferFrames / Mixer::sampleRate;
    static constexpr double outputDelay = 2 * bufferSeconds;

    Mixer& mMixer;
    double mSpeed;
    double mNextBufferAt = 0.005;
    double mLateness = 0;
    // Seconds of sound handed over so far; they have all been heard at `mNextBufferAt +
    // outputDelay`.
    double mRendered = 0;
    std::vector<float> mBuffer = std::vector<float>(2 * bufferFrames);
    std::mt19937 mRandom{1};
};

class Sync : public testing::TestWithParam<Conditions> {};

TEST_P(Sync, FrameTimeStaysWithinTwoMillisecondsOfTheMusicForAnHour)
{
    constexpr double stall = 0.25, stallEvery = 5, settlingTime = 2.5;
    const TempFolder folder;
    double now = 0;
    Mixer sound;
    sound.setClock([&] { return now; });
    SimulatedDevice device(sound, GetParam().deviceSpeed);
    FrameClock clock;
    clock.tick(now, sound.musicProgress());
    // The loop lasts about 45 ms, so it wraps many times a second and the clock can only follow a
    // count that runs on across the laps.
    sound.playMusic(writeSound(folder / "loop", {2000}, [](int) { return 0.f; }), true);

    std::mt19937 random(2);
    double sum = 0, lastStall = 0, widestGap = 0;
    while (now < 3600) {
        double elapsed = frameInterval + std::uniform_real_distribution(-0.002, 0.002)(random);
        // A stall of the loop makes one frame about 0.27 s long; a stall of the device keeps the
        // frames regular and holds the sound back.
        if (now - lastStall > stallEvery) {
            lastStall = now;
            if (GetParam().deviceStalls) device.stall(stall);
            if (!GetParam().deviceStalls) elapsed += stall;
        }
        device.runUntil(now += elapsed);
        const double frameTime = clock.tick(now, sound.musicProgress());
        // A quarter of the frame is the most the clock may correct, so making up for a 0.25 s
        // stall takes at least a second. The gap is therefore measured only after `settlingTime`.
        ASSERT_NEAR(frameTime / elapsed, 1, 0.25) << "rows must neither jump nor stop, at " << now;
        sum += frameTime;
        if (now - lastStall > settlingTime) widestGap = std::max(widestGap, std::abs(sum - device.heardAt(now)));
    }
    EXPECT_LT(widestGap, 0.002);
    RecordProperty("widestGap", std::to_string(widestGap));
}

INSTANTIATE_TEST_SUITE_P(, Sync,
                         testing::Values(Conditions{1.005, false}, Conditions{0.995, false}, Conditions{1.005, true},
                                         Conditions{0.995, true}));

TEST(FrameClock, ASeekAPauseOrANewTrackMovesTheReferenceAndNotTheFrameTime)
{
    const TempFolder folder;
    const std::string track = writeSound(folder / "track", {80'000, 8000}, [](int) { return 0.f; });
    Mixer sound;
    FrameClock clock;
    double now = 0;
    clock.tick(now, sound.musicProgress());

    // The order matters, as each change acts on the state the last one left. The track is 10 s
    // long, so after the seek to 9.9 it ends about six frames into the thirty.
    const std::function<void()> changes[] = {
        [&] { sound.playMusic(track); }, [&] { sound.seekMusic(7); },  [&] { sound.seekMusic(1); },
        [&] { sound.pauseMusic(); },     [&] { sound.resumeMusic(); }, [&] { sound.playMusic(track); },
        [&] { sound.seekMusic(9.9); }, // and so to its end
    };
    for (const auto& change : changes) {
        change();
        for (int frame = 0; frame < 30; ++frame) {
            sound.advance(frameInterval);
            ASSERT_NEAR(clock.tick(now += frameInterval, sound.musicProgress()), frameInterval, 1e-9) << now;
        }
    }
}

TEST(FrameClock, IsUnclampedAndZeroAfterABreak)
{
    FrameClock clock;
    EXPECT_EQ(clock.tick(100, {}), 0);
    EXPECT_EQ(clock.tick(103, {.playing = true, .run = 1, .heard = 3}), 3);
    clock.restart();
    EXPECT_EQ(clock.tick(200, {.playing = true, .run = 1, .heard = 100}), 0);
    EXPECT_EQ(clock.tick(201, {.playing = true, .run = 1, .heard = 101}), 1);
    // Time that runs backwards, here from 201 to 150, gives zero and not a negative frame.
    EXPECT_EQ(clock.tick(150, {}), 0);
}

} // namespace
} // namespace kestrune
