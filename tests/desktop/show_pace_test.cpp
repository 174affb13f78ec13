#include "desktop/show_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrune::desktop {
namespace {

constexpr double ms = 0.001;

std::vector<double> showTimes(std::initializer_list<double> readyMs)
{
    ShowPace pace(0.5 * ms);
    std::vector<double> shown;
    for (const double ready : readyMs)
        shown.push_back(pace.showAt(ready * ms, 12 * ms) / ms);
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

} // namespace
} // namespace kestrune::desktop
