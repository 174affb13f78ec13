/*
 * Turns the backend's reply into a sorted list of activities and keeps one of them current. A
 * reply is parsed and appended, `initActivityInfo` sorts, and `refreshActivityInfo` asks
 * `findCurrentActivity` for a candidate, which `changeTo` either settles on or gives up. Two saved
 * flags per activity id, ended and rank reward taken, pass through small caches in front of the
 * store, and the second one steers the choice. The board lines belong to the current activity
 * alone, so the board methods first compare the id they are given with its id.
 */
#include "game/events/activity_manager.h"

#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "game/events/activity_reward_dialog.h"
#include "game/events/activity_rules.h"
#include "game/events/event_keys.h"
#include "game/events/springtime_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

namespace kestrune {
namespace {

// Has to be 0: the caches are value-initialised, which must leave every id unread.
constexpr signed char unread = 0;
constexpr signed char setFlag = 1;
constexpr signed char clearFlag = 2;

} // namespace

ActivityManager* ActivityManager::getInstance()
{
    static ActivityManager instance = [] {
        ActivityManager manager;
        // With no activity yet the current id is `noActivityId`, so this call gets past
        // `isCurrent` and gives each row its index.
        manager.clearRankRows(noActivityId);
        return manager;
    }();
    return &instance;
}

void ActivityManager::requestActivityInfo()
{
    logLine("ActivityManager::requestActivityInfo");
    RuskavenClientLibrary::getInstance()->getActivityInfo(
        [](const ReplyText& json) { ActivityManager::getInstance()->onGetActivityInfo(json); });
}

void ActivityManager::onGetActivityInfo(const ReplyText& json)
{
    logLine("ActivityManager::onGetActivityInfo jsonString={}", json.value_or(""));
    if (!json) return logLine("login-sequence RuskavenClientLibrary::parseActivityInfoJSONString no jsonString");
    ActivityList parsed = parseActivityList(*json);
    if (parsed.empty()) return;
    // Growing or sorting the list moves only the `unique_ptr`s, so `mCurrent`, which points at the
    // item itself, stays valid.
    for (auto& item : parsed)
        mList.push_back(std::move(item));
    initActivityInfo();
}

void ActivityManager::initActivityInfo()
{
    // The list and the server time may arrive in either order; the call that finds one of them
    // missing does nothing.
    if (gameData().getServerTime() == 0 || mList.empty()) return;
    sortActivities(mList);
    refreshActivityInfo();
}

void ActivityManager::refreshActivityInfo()
{
    const int now = gameData().getServerTime();
    const ActivityFacts facts{
        [this](const ActivityItem& activity) { return getReceiveRankReward(activity.getActId()); }};
    // Each round gives up one more ended activity, so this ends.
    while (const ActivityItem* next = findCurrentActivity(mList, now, facts)) {
        // Finding the activity that is already current ends the search without clearing its board
        // or sending the notices again.
        if (next == mCurrent || changeTo(*next, now)) return;
    }
}

// Returns true when `next` stays current, and false when it was given up and the caller has to
// search again.
bool ActivityManager::changeTo(const ActivityItem& next, int now)
{
    // Must be set before the board is cleared, since `clearRankRows` ignores an id that is not the
    // current one.
    mCurrent = &next;
    const int id = next.getActId();
    clearRankRows(id);
    SpringtimeManager::getInstance()->reset();
    const bool ended = hasEnded(next, now);
    setActivityState(ended, id);
    notify(notice::updateActivityState);
    notify(notice::updateActivityBtn);
    gameData().setHasGotActivityData(true);
    if (gameData().getVisibelSpringtime()) return true;
    // One that has just begun shows no entry until its first second is over; its rank reward is still to come.
    if (!ended) return true;
    // An ended activity in which nothing was collected has nothing to show: let the next one have its turn.
    setReceiveRankReward(true, id);
    return false;
}

int ActivityManager::getAcitivtyId() const
{
    return mCurrent ? mCurrent->getActId() : noActivityId;
}

int ActivityManager::getActivityBeginTime() const
{
    return mCurrent ? mCurrent->getStartTime() : 0;
}

int ActivityManager::getActivityEndTime() const
{
    return mCurrent ? mCurrent->getEndTime() : 0;
}

std::string ActivityManager::getActivitySongStr() const
{
    return mCurrent ? mCurrent->getSongStr() : "";
}

std::string ActivityManager::getActivityClaimKey(int index) const
{
    if (!mCurrent) return eventClaimKey(std::nullopt, index);
    return eventClaimKey(mCurrent->getTagStr(), index);
}

bool ActivityManager::readFlag(FlagCache& cache, const SavedFamily<bool>& key, int actId)
{
    // Ids outside the cache, also negative ones from a hostile list, go to the store each time.
    if (actId < 0 || actId >= boardLines) return key.read(actId);
    // The first read of an id asks the store and keeps 1 or 2; later reads are answered from the
    // cache.
    if (cache[actId] == unread) cache[actId] = key.read(actId) ? setFlag : clearFlag;
    return cache[actId] == setFlag;
}

void ActivityManager::writeFlag(FlagCache& cache, const SavedFamily<bool>& key, int actId, bool flag)
{
    // Cache and store are written together, or a flag read earlier would go on giving its old
    // value.
    if (actId >= 0 && actId < boardLines) cache[actId] = flag ? setFlag : clearFlag;
    key.write(actId, flag);
}

bool ActivityManager::getActivityState(int actId) const
{
    return readFlag(mEndedCache, key::activityEnded, actId);
}

void ActivityManager::setActivityState(bool ended, int actId)
{
    writeFlag(mEndedCache, key::activityEnded, actId, ended);
}

bool ActivityManager::getReceiveRankReward(int actId) const
{
    return readFlag(mRankRewardCache, key::rankRewardTaken, actId);
}

void ActivityManager::setReceiveRankReward(bool taken, int actId)
{
    writeFlag(mRankRewardCache, key::rankRewardTaken, actId, taken);
}

ActivityRankItemInfo ActivityManager::getRankFromIndex(int row, int actId) const
{
    if (!isCurrent(actId) || row < 0 || row >= boardLines) return {};
    return mRows[row];
}

void ActivityManager::setRankFromIndex(int row, ActivityRankItemInfo info, int actId)
{
    if (!isCurrent(actId) || row < 0 || row >= boardLines) return;
    info.index = row;
    // The latest call wins, so rows have to be set from the top down: scores 90, 70 and 40 leave
    // 40 as the last place.
    mRankHundred = info.score;
    mRows[row] = std::move(info);
}

void ActivityManager::clearRankRows(int actId)
{
    if (!isCurrent(actId)) return;
    for (int row = 0; row < boardLines; ++row)
        mRows[row] = {.index = row};
    mRankHundred = 0;
}

void ActivityManager::setRankHundred(int score, int actId)
{
    if (isCurrent(actId)) mRankHundred = score;
}

int ActivityManager::getRankHundred(int actId) const
{
    return isCurrent(actId) ? mRankHundred : 0;
}

int ActivityManager::getRankNum(int actId) const
{
    if (!isCurrent(actId)) return 0;
    const std::string me = RuskavenClientLibrary::getInstance()->getRusKavenPlayerID();
    // An empty line has score 0 and an empty user id; the score test keeps it from matching a
    // player whose id is empty too.
    for (int row = 0; row < boardLines; ++row)
        if (mRows[row].score > 0 && mRows[row].userId == me) return row + 1;
    return 0;
}

float ActivityManager::getTopNum(float value, float reference)
{
    return eventTopPercent(value, reference);
}

void ActivityManager::uploadCoinNum() const
{
    SpringtimeManager& event = *SpringtimeManager::getInstance();
    if (!mCurrent || !event.checkOpenCollectGoods()) return;
    RuskavenClientLibrary::getInstance()->uploadListGameData(
        {{GameDataType::Text, mCurrent->getCoinKey(), std::to_string(event.getCollectGoods())}}, {}, {});
}

} // namespace kestrune
