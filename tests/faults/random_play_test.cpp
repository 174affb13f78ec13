#include "tests/faults/random_play.h"

#include <cstdlib>

namespace kestrune {
namespace {

/// The seed and the hours of play from the environment, for the long run by hand (tools/scripts/fault_runs).
double fromEnvironment(const char* name, double otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atof(value) : otherwise;
}

TEST(RandomPlay, LeavesNoScreenStuckAndNothingMissing)
{
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("KESTRUNE_FAULT_SEED", 7));
    const double hours = fromEnvironment("KESTRUNE_FAULT_HOURS", 0.05);
    const RandomPlayFigures figures = playRandomly(seed, hours * 3600);
    std::cout << describe(figures) << std::endl;
    EXPECT_THAT(figures.finds, testing::IsEmpty());
    EXPECT_GT(figures.screens.size(), 3u);
}

} // namespace
} // namespace kestrune
