#include "desktop/show_pace.h"

#include <gtest/gtest.h>

#include <algorithm>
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

} // namespace
} // namespace kestrune::desktop
