/*
 * Reads the event and pass card reward tables into lists of rows and gathers a row's prizes into a
 * RewardBundle. Both readers skip the table's first row and share readPrizes for the seven prize
 * columns, which start one column later in the pass card table.
 */
#include "game/events/reward_tables.h"

#include "game/state/csv_helper.h"

#include <algorithm>

namespace kestrune {
namespace {

int rowsOf(const GCCsvHelper& table)
{
    // Leaves out the first row and caps the rest at rewardTableRows. An empty table gives -1, so
    // callers have to raise the result to 0.
    return std::min(table.rowCount() - 1, rewardTableRows);
}

} // namespace

RewardBundle VARankReward::bundle() const
{
    // Designated initialisers must follow the order in which RewardBundle declares its fields.
    // This bundle leaves removeAd at its default.
    return {.rewardGold = mRewardGold,
            .rewardDiamond = mRewardDiamond,
            .bannerId = mBannerId,
            .pictureId = mPictureId,
            .songId = mSongId,
            .skinId = mSkinId,
            .headBgId = mHeadBgId};
}

RewardBundle PCReward::bundle() const
{
    return {.rewardGold = mRewardGold,
            .rewardDiamond = mRewardDiamond,
            .bannerId = mBannerId,
            .pictureId = mPictureId,
            .songId = mSongId,
            .skinId = mSkinId,
            .headBgId = mHeadBgId,
            .removeAd = mRemoveAd};
}

namespace {

/// The seven prizes that both tables give in the same order, from `column` on.
template <typename Reward>
void readPrizes(Reward& reward, const GCCsvHelper& table, int row, int column)
{
    reward.setRewardGold(table.getInt(row, column));
    reward.setRewardDiamond(table.getInt(row, column + 1));
    reward.setBannerId(table.getInt(row, column + 2));
    reward.setPictureId(table.getInt(row, column + 3));
    reward.setSongId(table.getInt(row, column + 4));
    reward.setSkinId(table.getInt(row, column + 5));
    reward.setHeadBgId(table.getInt(row, column + 6));
}

} // namespace

std::vector<VAReward> readEventRewardTable(const GCCsvHelper& table)
{
    // Without the lower bound of 0, the -1 of an empty table would turn into a huge unsigned size.
    std::vector<VAReward> rows(std::max(rowsOf(table), 0));
    for (int i = 0; i < std::ssize(rows); ++i) {
        const int row = i + 1;
        VAReward& reward = rows[i];
        reward.setIndex(table.getInt(row, 0));
        reward.setNumber(table.getInt(row, 1));
        // The prizes take columns 2 to 8, so the icon text follows in 9.
        readPrizes(reward, table, row, 2);
        reward.setIconBoxStr(table.getData(row, 9));
    }
    return rows;
}

std::vector<PCReward> readPassCardTable(const GCCsvHelper& table)
{
    std::vector<PCReward> rows(std::max(rowsOf(table), 0));
    for (int i = 0; i < std::ssize(rows); ++i) {
        const int row = i + 1;
        PCReward& reward = rows[i];
        reward.setIndex(table.getInt(row, 0));
        reward.setCurType(table.getInt(row, 1));
        reward.setNumber(table.getInt(row, 2));
        // The extra type column moves the prizes to columns 3 to 9, with the two remaining fields
        // in 10 and 11.
        readPrizes(reward, table, row, 3);
        reward.setRemoveAd(table.getInt(row, 10));
        reward.setIconBoxStr(table.getData(row, 11));
    }
    return rows;
}

} // namespace kestrune
