#include "engine/audio/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

/// A gap shrinks to a third in this many seconds: soon enough after a stall, too slowly for jitter to show.
constexpr double closingTime = 0.25;
/// Rows never move more than this share faster or slower than real time.
constexpr double largestCorrection = 0.2;
constexpr double driftLearningTime = 3;
/// A wider gap, in seconds, comes of a stall and says nothing about the device's speed.
constexpr double widestDriftGap = 0.005;
constexpr double largestDrift = 0.02;

} // namespace

double FrameClock::tick(double now, const MusicProgress& music)
{
    const bool first = !mLastTick;
    const double elapsed = std::max(0.0, now - mLastTick.value_or(now));
    mLastTick = now;

    // A run begins in the frame before the one that sees it. Music that played on through a break is not chased.
    if (music.run != mRun)
        mRunTime = 0;
    else if (first)
        mRunTime = music.heard;
    mRun = music.run;

    const double frameTime = music.playing ? steer(elapsed, music.heard) : elapsed;
    mRunTime += frameTime;
    return frameTime;
}

double FrameClock::steer(double elapsed, double heard)
{
    const double expected = elapsed * (1 + mDrift);
    const double gap = heard - (mRunTime + expected);
    const double correction = gap * (1 - std::exp(-elapsed / closingTime));
    if (std::abs(gap) < widestDriftGap)
        mDrift = std::clamp(mDrift + correction / driftLearningTime, -largestDrift, largestDrift);
    return expected + std::clamp(correction, -largestCorrection * elapsed, largestCorrection * elapsed);
}

} // namespace kestrune
