#pragma once

#include "engine/audio/music_progress.h"

#include <optional>

namespace kestrune {

/// Turns a monotonic clock into frame times. Rows move by the frame time alone, so while music plays it is steered
/// until its sum follows what is heard: a sound card's crystal runs a little fast or slow, and its output can stall.
class FrameClock {
public:
    /// The time for the frame that begins at `now`, in seconds; never negative.
    double tick(double now, const MusicProgress& music);
    /// The next frame is the first after a break, and its time is 0.
    void restart() { mLastTick.reset(); }

private:
    double steer(double elapsed, double heard);

    std::optional<double> mLastTick;
    unsigned mRun = 0;
    double mRunTime = 0; ///< the sum of the frame times since the music's run began
    double mDrift = 0;   ///< how much faster the sound device runs than the clock, as a share
};

} // namespace kestrune
