#include "desktop/show_pace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace kestrune::desktop {
namespace {

constexpr double period = 1000.0 / 60; // ms

/// The longest gap between two frames shown, each begun a period after the one before and ready so many ms after.
double longestGap(const std::vector<double>& readyMs)
{
    double longest = 0;
    for (std::size_t frame = 1; frame < readyMs.size(); ++frame)
        longest = std::max(longest, period + showAt(readyMs[frame], period) - showAt(readyMs[frame - 1], period));
    return longest;
}

TEST(ShowPace, FramesOfUnlikeCostsFollowOneAnotherWithinAPeriodAndAHalf)
{
    const struct {
        std::vector<double> readyMs;
        double longestGap;
    } cases[] = {
        // Steady cheap frames, and a scroll's costly notch among cheap ones: a period apart.
        {{3, 3, 3}, period},
        {{4, 14, 4, 4, 14}, period + 1.5},
        // A pop-up's first frame, drawn whole after the home's cheap ones, and one just ready in time.
        {{3, 3, 20, 3, 3}, period + 7.5},
        {{5, 20.8, 5}, period + 8.3},
        // Later than a period and a quarter, a frame is shown at once and is late by what it took.
        {{3, 24, 3}, period + 11.5},
    };
    for (const auto& [readyMs, gap] : cases) {
        SCOPED_TRACE(testing::PrintToString(readyMs));
        EXPECT_NEAR(longestGap(readyMs), gap, 1e-6);
    }
}

struct Shown {
    int frames = 0;
    double longestGap = 0;
    double shortestGap = std::numeric_limits<double>::max();
};

/// The frames that the loop's pace shows in `seconds`, on a clock of its own: each frame waits until it is due, or
/// begins at once where the one before ran past that; frame n is ready `costsMs[n]` ms after it began (the last of
/// them for every frame after), and its copy to the window takes 2 ms once it is shown.
Shown runFrames(const std::vector<double>& costsMs, double seconds)
{
    constexpr double copyMs = 2;
    Shown shown;
    double due = 0, end = 0, last = -1;
    for (std::size_t frame = 0;; ++frame) {
        const double began = std::max(due, end);
        const double ready = began + costsMs[std::min(frame, costsMs.size() - 1)];
        const double at = due + showAt(ready - due, period);
        if (at > 1000 * seconds) return shown;
        ++shown.frames;
        if (last >= 0) {
            shown.longestGap = std::max(shown.longestGap, at - last);
            shown.shortestGap = std::min(shown.shortestGap, at - last);
        }
        last = at;
        end = at + copyMs;
        due = nextDue(due, end, period);
    }
}

// A frame drawn whole by one rasteriser thread among the cheaper ones of a song runs past its period. It puts off no
// frame after it: as many are shown in ten seconds as when none runs over (the 600th, one that runs over, comes just
// after them), and none is lost (a gap over a period and a half). After a stall the frames missed are let go: the
// next ones come a period apart, not drawn back to back to catch up.
TEST(ShowPace, AFrameThatRunsOverPutsOffNoFrameAfterIt)
{
    std::vector<double> heavyInSix, twoHeavy, stall{100, 10};
    for (int frame = 0; frame < 600; ++frame) {
        heavyInSix.push_back(frame % 6 == 5 ? 20 : 10);
        twoHeavy.push_back(frame % 6 >= 4 ? 20 : 10);
    }
    const struct {
        const char* run;
        std::vector<double> costsMs;
        int frames;
        double longestGap, shortestGap;
    } cases[] = {
        {"steady", {10}, 600, period, period},
        // The one after a frame that ran over begins late, and is shown as soon as it is ready.
        {"one in six runs over", heavyInSix, 599, period + 7.5, 12},
        {"two in a row run over", twoHeavy, 599, period + 7.5, 12},
        // 102 ms go by, then frames come a period apart again: the next is shown at its own point.
        {"a stall", stall, 595, period, 14.5},
        {"every frame runs over", {18}, 500, 20, 20},
    };
    for (const auto& [run, costsMs, frames, longestGap, shortestGap] : cases) {
        SCOPED_TRACE(run);
        const Shown shown = runFrames(costsMs, 10);
        EXPECT_EQ(shown.frames, frames);
        EXPECT_NEAR(shown.longestGap, longestGap, 0.01);
        EXPECT_NEAR(shown.shortestGap, shortestGap, 0.01);
    }
}

} // namespace
} // namespace kestrune::desktop
