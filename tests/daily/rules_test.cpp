/*
 * Checks the daily rules as plain functions, with no driver or scene: which prize a drawn number
 * falls on, how long the wheel's highlight rests at each step, and what the song milestones pay.
 */
#include "game/daily/prize_wheel.h"
#include "game/daily/task_progress.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kestrune {
namespace {

TEST(PrizeDraw, EachEntryOwnsItsRangeAndTheEmptyMiddleNone)
{
    // Each list gives the last number of every entry: with {50, 90, 95, 100}, 50 is entry 0, 51 to
    // 90 entry 1, and 101, past the end, falls back to entry 0.
    const std::pair<PrizeList, std::vector<int>> lastNumbers[] = {{freeWheelPrizes, {30, 45, 75, 90, 95, 96, 99, 100}},
                                                                  {videoWheelPrizes, {30, 45, 75, 90, 95, 96, 99, 100}},
                                                                  {signInBonusPrizes, {50, 90, 95, 100}}};
    for (const auto& [prizes, ends] : lastNumbers) {
        for (int index = 0; index < std::ssize(ends); ++index) {
            EXPECT_EQ(prizeAt(prizes, index == 0 ? 1 : ends[index - 1] + 1), index);
            EXPECT_EQ(prizeAt(prizes, ends[index]), index);
        }
        EXPECT_EQ(prizeAt(prizes, 101), 0);
    }
}

TEST(PrizeWheel, TheHighlightSlowsDownAndStopsOnThePrize)
{
    constexpr float blinking = 0.75f;
    for (const auto& [prize, seconds] : {std::pair{0, 6.9f}, {7, 7.4f}}) {
        const std::vector<float> waits = highlightWaits(prize);
        // One more wait for each place further on: prize 7 takes 48 waits and about half a second
        // longer than prize 0.
        EXPECT_EQ(waits.size(), 41u + prize);
        EXPECT_NEAR(waits.back(), 0.57f, 1e-3);
        EXPECT_NEAR(std::reduce(waits.begin(), waits.end()) + blinking, seconds, 0.1);
    }
}

TEST(Task, MilestonesPayOnce)
{
    // A highest of -1 means nothing to claim and goes with 0 coins, whereas 0 is the first
    // milestone.
    const struct {
        TaskProgress progress;
        int coins, highest;
        float percent;
    } cases[] = {{{3, 0, 3}, 50, 0, 25}, {{0, 0, 0}, 0, -1, 25},     {{3, 0, 9}, 150, 2, 100},
                 {{3, 4, 6}, 0, -1, 75}, {{3, 3, 4}, 100, 1, 62.5f}, {{3, 9, 12}, 0, -1, 100}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.progress.songsPlayed);
        EXPECT_EQ(each.progress.claimableCoins(), each.coins);
        EXPECT_EQ(each.progress.highestClaimable(), each.highest);
        EXPECT_EQ(each.progress.percent(), each.percent);
    }
}

} // namespace
} // namespace kestrune
