/*
 * Gathers the state of the current event from the activity and springtime managers into one plain
 * snapshot, from which `EventStanding` decides whether to show the entry and its red dot. The
 * snapshot does not follow later changes, so it has to be taken again after goods or rewards
 * change.
 */
#include "game/state/event_standing.h"

#include "game/events/activity_manager.h"
#include "game/events/springtime_manager.h"

namespace kestrune {

EventStanding currentEventStanding()
{
    const ActivityManager& activities = *ActivityManager::getInstance();
    SpringtimeManager& event = *SpringtimeManager::getInstance();
    EventStanding standing;
    const ActivityItem* item = activities.getCurActItem();
    const int id = activities.getAcitivtyId();
    standing.exists = item != nullptr;
    standing.open = event.checkOpenCollectGoods();
    standing.ended = activities.getActivityState(id);
    if (item) {
        standing.coinKey = item->getCoinKey();
        standing.startTime = item->getStartTime();
    }
    standing.goods = event.getCollectGoods();
    standing.rankRewardTaken = activities.getReceiveRankReward(id);
    standing.rankListUnseen = event.getIsFirstOpenRankList();
    standing.songTag = activities.getActivitySongStr();
    standing.endTime = activities.getActivityEndTime();
    // One unclaimed reward within reach is enough. With 50 goods and rewards at 20, 40 and 60, the
    // one at 60 is out of reach, and 40 ends the search unless it was taken.
    for (int i = event.getRewardCount() - 1; i >= 0 && !standing.progressRewardDue; --i) {
        const VAReward& reward = *event.getReward(i);
        standing.progressRewardDue = reward.getNumber() <= standing.goods && !reward.getIsReward();
    }
    return standing;
}

} // namespace kestrune
