#pragma once

#include "engine/core/notifications.h"
#include "game/events/reward_tables.h"

namespace kestrune {

struct CCStringItemRef;

/// The current activity's collect-goods event: the goods that songs caught, the two counts of the plausibility check,
/// the claims of the progress rewards, the page's first opening, and both reward tables. Everything is saved under
/// the current activity's id, so each activity keeps its own and an old one's stay untouched.
class SpringtimeManager {
public:
    static SpringtimeManager* getInstance();

    /// Reads the current activity's state and both tables.
    void init();
    /// For a new current activity.
    void reset();
    /// `base` and "_" and the current activity's id.
    std::string getActivityIdString(std::string_view base) const;

    // Goods
    int getCollectGoods() const { return mCollectGoods; }
    /// A change means the board and the plausibility check are due again.
    void setCollectGoods(int goods);
    int getOldCollectGoods() const { return mOldCollectGoods; }
    void setOldCollectGoods(int goods);
    int getAddCollectGoods() const { return mAddCollectGoods; }
    void setAddCollectGoods(int goods);
    /// Whether songs may collect now: strictly after the start and before the end. Marks the activity ended once the
    /// end has come.
    bool checkOpenCollectGoods() const;
    /// What a finished song caught, while the event is open.
    void addSongGoods(int caught);
    /// Keeps the goods if they grew no more than songs explain, else goes back to the last commit; either way the
    /// songs' share starts again. The event page runs it when it is due to fetch the board.
    void commitGoods();

    // Rewards
    int getReceiveReward() const { return mReceiveReward; }
    void setReceiveReward(int target); ///< the goods target of the last progress reward claimed
    int getProgressReward() const { return mProgressReward; }
    void setProgressReward(int value);
    int getRewardCount() const { return static_cast<int>(mRewards.size()); }
    VAReward* getReward(int position);
    int getRankRewardCount() const { return static_cast<int>(mRankRewards.size()); }
    /// The reward of place `position` + 1.
    const VARankReward* getRankReward(int position) const;
    /// Marks a progress row claimed, in memory and saved.
    void claimReward(VAReward& reward);
    void clearRewardList();

    // The page
    bool getIsFirstOpenRankList() const { return mIsFirstOpenRankList; }
    void setIsFirstOpenRankList(bool unseen);
    bool getBlackList() const { return mBlackList; }
    void setBlackList(bool listed);
    /// The board came since the goods last changed (memory only).
    bool getIsGetRankList() const { return mIsGetRankList; }
    void setIsGetRankList(bool received) { mIsGetRankList = received; }

    // Pictures
    const std::string& getCurActivityTypeString() const { return mCurActivityTypeString; }
    /// `prefix` + "_" + the event's type + `suffix`: its own version of a picture.
    std::string getActivityTypeString(std::string_view prefix, std::string_view suffix) const;

private:
    SpringtimeManager();
    void initRewardList();
    /// The cloud copy's value of the event's goods replaces the device's.
    void onCollectionGoodsUpdate(const CCStringItemRef& item);
    int id() const;

    bool mIsFirstOpenRankList = true;
    bool mBlackList = false;
    int mCollectGoods = 0;
    int mOldCollectGoods = 0;
    int mAddCollectGoods = 0;
    int mProgressReward = 0;
    int mReceiveReward = 0;
    bool mIsGetRankList = false;
    std::string mCurActivityTypeString;
    std::vector<VAReward> mRewards;
    std::vector<VARankReward> mRankRewards;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
