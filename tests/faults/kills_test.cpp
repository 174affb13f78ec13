/*
 * Does 20 kills from seed 5, unless the environment gives other figures, prints what happened and
 * passes only if the run collected no finds.
 */
#include "tests/faults/environment.h"
#include "tests/faults/kills.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(Kills, NeitherTheStartNorWhatWasPaidForIsLost)
{
    const KillFigures figures = killRepeatedly(static_cast<std::uint32_t>(fromEnvironment("KESTRUNE_FAULT_SEED", 5)),
                                               static_cast<int>(fromEnvironment("KESTRUNE_FAULT_KILLS", 20)));
    std::cout << describe(figures) << std::endl;
    EXPECT_THAT(figures.finds, testing::IsEmpty());
}

} // namespace
} // namespace kestrune
