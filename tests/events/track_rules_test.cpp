/*
 * Checks the rules of the reward track, the goods check and the pass card as plain functions, on
 * values written out here and with no scene. The pass card rows are parsed from short CSV texts by
 * passRows, so reading the table is tested along with the rules that use it. Most expected numbers
 * sit on a boundary, with the nearest value on its other side beside them.
 */
#include "game/events/goods_rules.h"
#include "game/events/pass_card_rules.h"
#include "game/events/reward_track_rules.h"
#include "game/state/csv_helper.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using reward_track::ButtonState;
using reward_track::Step;

TEST(RewardTrack, ShowsTheFirstPageWithARewardToReceiveAndFillsByTheGoods)
{
    const std::vector<Step> first{{100}, {200}, {300}};
    const std::vector<Step> second{{100, true}, {200, true}, {300, true}, {400}, {500}, {600}};
    std::vector<Step> seven(7, Step{0, true});
    // Seven rewards at 100 to 700 fill two pages of three and leave one on page 2, counted from 0.
    for (int i = 0; i < 7; ++i)
        seven[i].target = 100 * (i + 1);
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int goods;
        int page;
        float percent;
    };
    // The expected values put the first reward of a page at 20 percent and the second at 60. So
    // 150 goods, halfway from 100 to 200, give 40, and on page 1 350 goods, halfway from 300 to
    // 400, give 10.
    const Case cases[] = {
        {"halfway to the second", first, 150, 0, 40},
        {"halfway to the first", first, 50, 0, 10},
        {"past the first page", second, 350, 1, 10},
        {"all received", seven, 700, 2, 20},
        {"no rewards", {}, 50, 0, 0},
        {"goods taken back below a reached target", {{100, true}, {200}, {300}}, 40, 0, 8},
    };
    for (const Case& each : cases) {
        const int page = reward_track::pageToShow(each.steps);
        EXPECT_EQ(page, each.page) << each.what;
        EXPECT_NEAR(reward_track::fillPercent(each.steps, page, each.goods), each.percent, 0.01) << each.what;
    }
    EXPECT_EQ(reward_track::buttonState({100}, 150), ButtonState::Claimable);
    EXPECT_EQ(reward_track::buttonState({200}, 150), ButtonState::Locked);
    EXPECT_EQ(reward_track::buttonState({100, true}, 150), ButtonState::Received);
}

TEST(GoodsCheck, AllowsWhatSongsAddedAndFiveHundredMore)
{
    // 1000 + 200 + 500 = 1700 is the last total allowed.
    EXPECT_TRUE(isPlausibleGrowth(1700, 1000, 200));
    EXPECT_FALSE(isPlausibleGrowth(1701, 1000, 200));
    // The limit here is 4294966500, more than a 32-bit int holds, so a sum kept in one would
    // overflow and could refuse the total.
    EXPECT_TRUE(isPlausibleGrowth(2'147'483'647, 2'147'483'000, 2'147'483'000));
}

std::vector<PCReward> passRows(std::string_view csv)
{
    GCCsvHelper table;
    table.resolve(csv);
    return readPassCardTable(table);
}

TEST(PassCard, CommitsPlausibleNotesAndCountsLevelsPastTheLastRow)
{
    const std::vector<PCReward> rows = passRows("i,t,n\n1,0,100\n2,1,100\n3,0,300\n4,0,x\n");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[3].getNumber(), 0); // a cell that is no number
    const std::vector<PCReward> ordered = passRows("i,t,n\n1,0,100\n2,1,100\n3,0,300\n");

    using pass_card::Counts;
    // 700 is just within reach: 100 committed, 100 added and 500 more. The bank gets what exceeds
    // the last row, 700 - 300 = 400.
    const Counts accepted = pass_card::commit({.total = 700, .committed = 100, .added = 100}, ordered);
    EXPECT_EQ(accepted.committed, 700);
    EXPECT_EQ(accepted.added, 0);
    EXPECT_TRUE(accepted.bankOpen);
    EXPECT_EQ(accepted.bank, 400);
    const Counts reverted = pass_card::commit({.total = 701, .committed = 100, .added = 100}, ordered);
    EXPECT_EQ(reverted.total, 100);
    EXPECT_FALSE(reverted.bankOpen);
    // With a total equal to what is committed, the notes added so far are kept.
    EXPECT_EQ(pass_card::commit({.total = 50, .committed = 50, .added = 7}, ordered).added, 7);

    EXPECT_EQ(pass_card::nextThreshold(150, ordered), 300);
    // Past the last row a level comes every 1000 notes: 300, 1300, 2300, then 3300.
    EXPECT_EQ(pass_card::nextThreshold(2800, ordered), 3300);
    EXPECT_EQ(pass_card::level(2800, ordered), 2 + 2); // the two rows of 100 are one level
    EXPECT_EQ(pass_card::level(99, ordered), 0);
    EXPECT_EQ(pass_card::nextThreshold(10, {}), 1000);
    // A draw costs 1000 from the bank, and a remainder buys nothing.
    for (const auto& [bank, draws] : {std::pair{999, 0}, {1000, 1}, {2999, 2}})
        EXPECT_EQ(pass_card::drawsAvailable(bank), draws) << bank;
    EXPECT_EQ(pass_card::drawOf(0, 3).gold, 50);
    EXPECT_EQ(pass_card::drawOf(0, 2).diamonds, 1);
    EXPECT_EQ(pass_card::drawOf(2, 1).diamonds, 3);
    EXPECT_EQ(pass_card::drawKind(-4), 0);
}

} // namespace
} // namespace kestrune
