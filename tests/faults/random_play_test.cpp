/*
 * Runs one seeded session of random play and fails if it found anything wrong or saw three or
 * fewer kinds of screen.
 */
#include "tests/faults/environment.h"
#include "tests/faults/random_play.h"

namespace kestrune {
namespace {

TEST(RandomPlay, LeavesNoScreenStuckAndNothingMissing)
{
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("KESTRUNE_FAULT_SEED", 7));
    // The default of 0.05 hours makes 180 seconds of frames.
    const double hours = fromEnvironment("KESTRUNE_FAULT_HOURS", 0.05);
    const RandomPlayFigures figures = playRandomly(seed, hours * 3600);
    std::cout << describe(figures) << std::endl;
    EXPECT_THAT(figures.finds, testing::IsEmpty());
    EXPECT_GT(figures.screens.size(), 3u);
}

} // namespace
} // namespace kestrune
