/*
 * Keeps the current activity's goods, flags and reward rows in memory and writes changes through
 * to keys that carry the activity's id. Songs raise the goods and the added count together; the
 * event page's commit weighs both against the last committed count, and a value from the cloud
 * replaces all three. Setters write under the id that is current at the time of the call, so
 * `reset` has to run when the activity changes, or the old activity's numbers would be saved under
 * the new id.
 */
#include "game/events/springtime_manager.h"

#include "engine/core/log.h"
#include "engine/io/store.h"
#include "game/events/activity_manager.h"
#include "game/events/event_keys.h"
#include "game/events/goods_rules.h"
#include "game/state/csv_helper.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/text.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

/// The suffix of the current event's own pictures.
constexpr char eventType[] = "sd";

GCCsvHelper tableOf(const std::string& file)
{
    GCCsvHelper table;
    table.openAndResolveFile(file);
    return table;
}

} // namespace

SpringtimeManager* SpringtimeManager::getInstance()
{
    static SpringtimeManager instance;
    return &instance;
}

SpringtimeManager::SpringtimeManager()
{
    mSubscriptions.on<CCStringItemRef>(notice::updateOtherData,
                                       [this](CCStringItemRef& item) { onCollectionGoodsUpdate(item); });
    init();
}

int SpringtimeManager::id() const
{
    return ActivityManager::getInstance()->getAcitivtyId();
}

void SpringtimeManager::init()
{
    logLine("SpringtimeManager::init");
    const int actId = id();
    mIsFirstOpenRankList = key::rankListUnseen.read(actId);
    mBlackList = key::blackList.read(actId);
    mCollectGoods = key::collectGoods.read(actId);
    mOldCollectGoods = key::committedGoods.read(actId);
    mAddCollectGoods = key::addedGoods.read(actId);
    mProgressReward = key::progressReward.read(actId);
    mReceiveReward = key::lastClaimedTarget.read(actId);
    // Not saved, so after a start or a reset the event page commits the goods and fetches the
    // board anew.
    mIsGetRankList = false;
    initRewardList();
    mCurActivityTypeString = eventType;
}

void SpringtimeManager::reset()
{
    logLine("SpringtimeManager::reset");
    clearRewardList();
    init();
}

void SpringtimeManager::initRewardList()
{
    mRewards = readEventRewardTable(tableOf(ActivityManager::getAcitivityRewardConfigPath()));
    const ActivityManager& activities = *ActivityManager::getInstance();
    // The table holds no claims: they come from the store by each row's Index, so giving a row
    // another Index in the table detaches it from its saved claim.
    for (VAReward& reward : mRewards)
        reward.setIsReward(store().getBool(activities.getActivityClaimKey(reward.getIndex())));
    const std::vector<VAReward> ranks =
        readEventRewardTable(tableOf(ActivityManager::getAcitivityRankRewardConfigPath()));
    // Copies only the base part of each row: a rank row has no claimed flag, as the activity
    // manager keeps one rank claim for the whole activity.
    mRankRewards.assign(ranks.begin(), ranks.end());
}

void SpringtimeManager::clearRewardList()
{
    mRewards.clear();
    mRankRewards.clear();
}

std::string SpringtimeManager::getActivityIdString(std::string_view base) const
{
    return fmt::format("{}_{}", base, id());
}

void SpringtimeManager::setCollectGoods(int goods)
{
    // Returns before the flag below falls, so that writing the same count again does not force
    // another fetch of the board.
    if (goods == mCollectGoods) return;
    mIsGetRankList = false;
    mCollectGoods = goods;
    key::collectGoods.write(id(), goods);
}

void SpringtimeManager::setOldCollectGoods(int goods)
{
    mOldCollectGoods = goods;
    key::committedGoods.write(id(), goods);
}

void SpringtimeManager::setAddCollectGoods(int goods)
{
    mAddCollectGoods = goods;
    key::addedGoods.write(id(), goods);
}

bool SpringtimeManager::checkOpenCollectGoods() const
{
    ActivityManager& activities = *ActivityManager::getInstance();
    const int actId = activities.getAcitivtyId();
    if (activities.getActivityState(actId)) return false;
    const int now = gameData().getServerTime();
    // Without a server time the event counts as closed, but it is not marked as ended, since that
    // mark makes later calls return early.
    if (now <= 0) return false;
    if (now < activities.getActivityEndTime()) return activities.getActivityBeginTime() < now;
    activities.setActivityState(true, actId);
    return false;
}

void SpringtimeManager::addSongGoods(int caught)
{
    if (caught == 0 || !checkOpenCollectGoods()) return;
    // Both counts grow by the same catch. Goods raised without the added count would look like
    // growth that no song explains at the next commit.
    setCollectGoods(saturatingAdd(mCollectGoods, caught));
    setAddCollectGoods(saturatingAdd(mAddCollectGoods, caught));
}

void SpringtimeManager::commitGoods()
{
    // The comparison needs the added count, so that is cleared only afterwards. If 100 were
    // committed and 150 are refused, the goods return to 100, and what songs caught since the last
    // commit goes with the rest.
    if (isPlausibleGrowth(mCollectGoods, mOldCollectGoods, mAddCollectGoods))
        setOldCollectGoods(mCollectGoods);
    else
        setCollectGoods(mOldCollectGoods);
    setAddCollectGoods(0);
}

void SpringtimeManager::setReceiveReward(int target)
{
    mReceiveReward = target;
    key::lastClaimedTarget.write(id(), target);
}

void SpringtimeManager::setProgressReward(int value)
{
    mProgressReward = value;
    key::progressReward.write(id(), value);
}

VAReward* SpringtimeManager::getReward(int position)
{
    // The pointer leads into the vector, so it must not be kept across `clearRewardList`, `reset`
    // or `init`.
    return position >= 0 && position < getRewardCount() ? &mRewards[position] : nullptr;
}

const VARankReward* SpringtimeManager::getRankReward(int position) const
{
    return position >= 0 && position < getRankRewardCount() ? &mRankRewards[position] : nullptr;
}

// Pass the row that `getReward` returned, not a copy, or the table in memory stays unclaimed until
// it is read again. This only records the claim; it credits nothing.
void SpringtimeManager::claimReward(VAReward& reward)
{
    reward.setIsReward(true);
    store().setBool(ActivityManager::getInstance()->getActivityClaimKey(reward.getIndex()), true);
    setReceiveReward(reward.getNumber());
}

void SpringtimeManager::setIsFirstOpenRankList(bool unseen)
{
    mIsFirstOpenRankList = unseen;
    key::rankListUnseen.write(id(), unseen);
}

void SpringtimeManager::setBlackList(bool listed)
{
    if (listed == mBlackList) return;
    mBlackList = listed;
    key::blackList.write(id(), listed);
}

std::string SpringtimeManager::getActivityTypeString(std::string_view prefix, std::string_view suffix) const
{
    if (mCurActivityTypeString.empty()) return fmt::format("{}{}", prefix, suffix);
    // With the type "sd", the prefix "bg" and the suffix ".png" give "bg_sd.png".
    return fmt::format("{}_{}{}", prefix, mCurActivityTypeString, suffix);
}

void SpringtimeManager::onCollectionGoodsUpdate(const CCStringItemRef& item)
{
    logLine("SpringtimeManager::onCollectionGoodsUpdate key={}, value={}", item.key, item.value);
    const ActivityItem* current = ActivityManager::getInstance()->getCurActItem();
    // Only the current activity's coin key is accepted; another key's value would end up saved as
    // the current activity's goods.
    if (item.key.empty() || !current || item.key != current->getCoinKey()) return;
    // The cloud's count was committed where it was saved: taken as it stands, the next check would find it grown
    // from nothing and throw it away.
    const int goods = leadingInt(item.value);
    setCollectGoods(goods);
    setOldCollectGoods(goods);
    setAddCollectGoods(0);
}

} // namespace kestrune
