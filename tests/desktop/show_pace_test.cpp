#include "desktop/show_pace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kestrune::desktop {
namespace {

constexpr double ms = 0.001;

std::vector<double> showTimes(std::initializer_list<double> readyMs, double latestMs = 12, double earliestMs = 0)
{
    ShowPace pace(0.5 * ms);
    std::vector<double> shown;
    for (const double ready : readyMs)
        shown.push_back(pace.showAt(ready * ms, latestMs * ms, earliestMs * ms) / ms);
    return shown;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "frame " << i;
}

TEST(ShowPace, FramesOfUnlikeCostsAreShownAtTheLatestPointThatRecentOnesWereReadyBy)
{
    // A costly frame among cheap ones: those after it wait for its point, which comes back half a millisecond a frame.
    expectNear(showTimes({3, 3, 9, 3, 3, 4}), {3, 3, 9, 8.5, 8, 7.5});
    // Steady frames are shown as soon as they are ready.
    expectNear(showTimes({5, 5, 5}), {5, 5, 5});
}

TEST(ShowPace, AFrameLaterThanTheLatestPointIsShownAtOnceWithoutMovingThePointPastIt)
{
    // 20 ms is no point that a period of 16.7 could keep: the frames after it wait
    // for less than 12.
    expectNear(showTimes({4, 20, 4, 4, 13, 2}), {4, 20, 11.5, 11, 13, 11.5});
}

TEST(ShowPace, HeldNoEarlierThanTheEarliestPointAFrameOfAnyCostUpToHalfAPeriodMoreLosesNone)
{
    // Cheap frames, then one drawn whole that nothing foretold: each frame begins a period after the one before.
    constexpr double period = 1000.0 / 60;
    const struct {
        double earliest;
        std::vector<double> shown;
        double longestGap;
    } cases[] = {
        // Shown as soon as they are ready, the cheap frames leave the costly one most of a period more.
        {0, {3, 3, 20, 12, 11.5}, period + 17},
        // Held to the latest point, it follows within half a period more.
        {12.5, {12.5, 12.5, 20, 12.5, 12.5}, period + 7.5},
        // An earliest point past the latest is the latest.
        {14, {12.5, 12.5, 20, 12.5, 12.5}, period + 7.5},
    };
    for (const auto& [earliest, shown, longestGap] : cases) {
        SCOPED_TRACE(earliest);
        const std::vector<double> actual = showTimes({3, 3, 20, 3, 3}, 12.5, earliest);
        expectNear(actual, shown);
        double longest = 0;
        for (std::size_t frame = 1; frame < actual.size(); ++frame)
            longest = std::max(longest, period + actual[frame] - actual[frame - 1]);
        EXPECT_NEAR(longest, longestGap, 1e-9);
        EXPECT_EQ(longest <= 1.5 * period, earliest > 0);
    }
}

} // namespace
} // namespace kestrune::desktop
