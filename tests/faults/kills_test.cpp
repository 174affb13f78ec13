#include "tests/faults/kills.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace kestrune {
namespace {

/// The seed and the number of kills from the environment, for the long run by hand (tools/scripts/fault_runs).
int fromEnvironment(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

TEST(Kills, NeitherTheStartNorWhatWasPaidForIsLost)
{
    const KillFigures figures = killRepeatedly(static_cast<std::uint32_t>(fromEnvironment("KESTRUNE_FAULT_SEED", 5)),
                                               fromEnvironment("KESTRUNE_FAULT_KILLS", 20));
    std::cout << describe(figures) << std::endl;
    EXPECT_THAT(figures.finds, testing::IsEmpty());
}

} // namespace
} // namespace kestrune
