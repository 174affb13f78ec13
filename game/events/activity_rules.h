#pragma once

#include "game/events/activity_item.h"

#include <functional>
#include <string_view>

// How the backend's list of activities is read, and which activity is the current one.
namespace kestrune {

/// The usable activities of the backend's list, in its order; nothing from a text that is no JSON array. An element
/// that is no object, or has no "metadata" object, is passed over; so is a member of another type than expected,
/// which leaves its field as it starts.
ActivityList parseActivityList(std::string_view json);

/// By start, then by id.
void sortActivities(ActivityList& list);

struct ActivityFacts {
    /// Whether an activity's rank reward is taken, or was given up.
    std::function<bool(const ActivityItem&)> rankRewardTaken;
};

/// The first enabled activity that is running, both ends included, or that has ended with its rank reward still to
/// take. Null when there is none.
const ActivityItem* findCurrentActivity(const ActivityList& list, int now, const ActivityFacts& facts);

/// Whether an activity is over at `now`; its last second still counts as running.
inline bool hasEnded(const ActivityItem& activity, int now)
{
    return activity.getEndTime() < now;
}

/// The share of players, in percent, thought to be ahead of `goods` when the board's last place has `lastPlace`;
/// 0 without a last place.
float eventTopPercent(float goods, float lastPlace);

} // namespace kestrune
