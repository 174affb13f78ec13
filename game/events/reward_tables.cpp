#include "game/events/reward_tables.h"

#include "game/state/csv_helper.h"

#include <algorithm>

namespace kestrune {
namespace {

int rowsOf(const GCCsvHelper& table)
{
    return std::min(table.rowCount() - 1, rewardTableRows);
}

} // namespace

RewardBundle VARankReward::bundle() const
{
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

std::vector<VAReward> readEventRewardTable(const GCCsvHelper& table)
{
    std::vector<VAReward> rows(std::max(rowsOf(table), 0));
    for (int i = 0; i < std::ssize(rows); ++i) {
        const int row = i + 1;
        VAReward& reward = rows[i];
        reward.setIndex(table.getInt(row, 0));
        reward.setNumber(table.getInt(row, 1));
        reward.setRewardGold(table.getInt(row, 2));
        reward.setRewardDiamond(table.getInt(row, 3));
        reward.setBannerId(table.getInt(row, 4));
        reward.setPictureId(table.getInt(row, 5));
        reward.setSongId(table.getInt(row, 6));
        reward.setSkinId(table.getInt(row, 7));
        reward.setHeadBgId(table.getInt(row, 8));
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
        reward.setRewardGold(table.getInt(row, 3));
        reward.setRewardDiamond(table.getInt(row, 4));
        reward.setBannerId(table.getInt(row, 5));
        reward.setPictureId(table.getInt(row, 6));
        reward.setSongId(table.getInt(row, 7));
        reward.setSkinId(table.getInt(row, 8));
        reward.setHeadBgId(table.getInt(row, 9));
        reward.setRemoveAd(table.getInt(row, 10));
        reward.setIconBoxStr(table.getData(row, 11));
    }
    return rows;
}

} // namespace kestrune
