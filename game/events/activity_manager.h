#pragma once

#include "game/backend/ruskaven_client_library.h"
#include "game/events/activity_item.h"
#include "game/state/saved_key.h"

#include <array>

namespace kestrune {

/// The backend's activities, fetched once a run, and the one that is current: the first enabled one that is running
/// or that has ended with its rank reward still to take. Everything else of the events is saved by its `actId`.
/// Also keeps, for the current activity only, the 100 lines of its board.
class ActivityManager {
public:
    /// What the id, and so every saved key of an event, is while no activity is current.
    static constexpr int noActivityId = 30;
    static constexpr int boardLines = 100;

    static ActivityManager* getInstance();

    // The list
    void requestActivityInfo();
    void onGetActivityInfo(const ReplyText& json);
    /// Chooses the current activity once both the list and the server time are there.
    void initActivityInfo();
    void refreshActivityInfo();

    // The current activity
    const ActivityItem* getCurActItem() const { return mCurrent; }
    int getAcitivtyId() const;
    int getActivityBeginTime() const;
    int getActivityEndTime() const;
    std::string getActivitySongStr() const;
    /// The saved flag of a progress reward of the current activity.
    std::string getActivityClaimKey(int index) const;
    /// The tag of the song list's event buttons.
    static int getActivityTag() { return noActivityId; }
    /// The folder of the event's pictures.
    static std::string getAcitivityDir() { return "ActivityImage"; }
    static std::string getAcitivityRewardConfigPath() { return "data/ActivityReward.csv"; }
    static std::string getAcitivityRankRewardConfigPath() { return "data/ActivityRankReward.csv"; }

    // Saved by activity id
    bool getActivityState(int actId) const; ///< marked as ended
    void setActivityState(bool ended, int actId);
    bool getReceiveRankReward(int actId) const; ///< taken, or given up
    void setReceiveRankReward(bool taken, int actId);

    // The current activity's board; calls for another id are ignored, or answered with an empty line or 0
    ActivityRankItemInfo getRankFromIndex(int row, int actId) const;
    /// Also remembers the line's score as the board's last one.
    void setRankFromIndex(int row, ActivityRankItemInfo info, int actId);
    /// Empties every line, so that a shorter board leaves none of a longer one behind.
    void clearRankRows(int actId);
    void setRankHundred(int score, int actId);
    int getRankHundred(int actId) const;
    /// The player's place from 1, or 0.
    int getRankNum(int actId) const;
    /// The share of players, in percent, thought to be ahead of `value` goods when the last line has `reference`.
    static float getTopNum(float value, float reference);

    /// Sends the goods alone while the event is open. Nothing calls it: the whole upload carries them too.
    void uploadCoinNum() const;

private:
    /// 0 not read yet, then 1 or 2.
    using FlagCache = std::array<signed char, boardLines>;
    static bool readFlag(FlagCache& cache, const SavedFamily<bool>& key, int actId);
    static void writeFlag(FlagCache& cache, const SavedFamily<bool>& key, int actId, bool flag);
    bool isCurrent(int actId) const { return actId == getAcitivtyId(); }
    /// Makes `next` current; false when the player keeps seeing it.
    bool changeTo(const ActivityItem& next, int now);

    ActivityList mList;
    const ActivityItem* mCurrent = nullptr;
    mutable FlagCache mRankRewardCache{};
    mutable FlagCache mEndedCache{};
    std::array<ActivityRankItemInfo, boardLines> mRows{};
    int mRankHundred = 0;
};

} // namespace kestrune
