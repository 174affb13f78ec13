#include "game/state/event_standing.h"

namespace kestrune {

EventStanding currentEventStanding()
{
    EventStanding standing;
    // TODO(events): fill it in. With activities = ActivityManager::getInstance(), event =
    // SpringtimeManager::getInstance(), item = activities->getCurActItem() and id = activities->getAcitivtyId():
    //   exists = item != nullptr; open = SpringtimeManager::checkOpenCollectGoods();
    //   ended = activities->getActivityState(id); coinKey = item->getCoinKey(); startTime = item->getStartTime();
    //   goods = event->getCollectGoods(); rankRewardTaken = activities->getReceiveRankReward(id);
    //   rankListUnseen = event->getIsFirstOpenRankList();
    //   songTag = activities->getActivitySongStr(); endTime = activities->getActivityEndTime();
    //   progressRewardDue = some event->getReward(i), not null, has getNumber() <= goods and not getIsReward().
    return standing;
}

} // namespace kestrune
