#pragma once

#include "tests/support/journey.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kestrune {

/// What a run of random play did and found.
struct RandomPlayFigures {
    double playedSeconds = 0;  ///< of frames run
    double skippedSeconds = 0; ///< of wall clock moved on without frames: backgrounds, days and relaunches
    int launches = 0;
    int taps = 0;
    int drags = 0;
    int backKeys = 0;
    int backgrounds = 0;
    int dayChanges = 0;
    int networkChanges = 0;
    int songs = 0; ///< played to their result by the autoplayer
    int escapes = 0;
    std::set<std::string> screens; ///< the classes of every scene, page and dialog seen
    std::set<std::string> finds;   ///< what is wrong, each once
};

/// Random taps (on touchable things half the time), drags, back keys, backgrounds, day changes, network loss and
/// relaunches at a later time, on one data folder, until `playedSeconds` of frames have run. Every so often, and at
/// the end of each launch, it goes home by back keys, close buttons and taps beside a dialog, finishing a song by
/// autoplay or by letting it fail; a screen that cannot be left so is a find, as is a missing file or string.
/// Each launch is a process of its own, so that a crash or a leak fails the test there.
RandomPlayFigures playRandomly(std::uint32_t seed, double playedSeconds);

std::string describe(const RandomPlayFigures& figures);

} // namespace kestrune
