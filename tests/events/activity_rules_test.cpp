/*
 * Checks how activities are read from the backend's JSON, how the current one is chosen, and the
 * curve that turns a rank into a percentage. The choice takes three steps in order: parse the
 * list, sort it, then search it with the time and a callback that tells whether a rank reward was
 * taken.
 */
#include "game/events/activity_rules.h"
#include "tests/events/activity_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace kestrune {
namespace {

TEST(ActivityList, HostileListsGiveOnlyWhatTheyHoldOfTheRightTypes)
{
    struct Case {
        std::string json;
        int count;
    };
    // An entry counts if it is an object whose `metadata` is an object, even an empty one.
    // Anything else is dropped by itself: the `7` between two activities leaves both, so 2.
    const Case cases[] = {
        {"", 0},
        {"not json", 0},
        {R"({"metadata":{}})", 0},
        {"[1, \"text\", null, [], {}]", 0},
        {R"([{"metadata":[]}, {"metadata":"x"}, {"metadata":{}}])", 1},
        {listJson({activityJson(3, 10, 20), "7", activityJson(4, 10, 20)}), 2},
    };
    for (const Case& each : cases)
        EXPECT_EQ(parseActivityList(each.json).size(), each.count) << each.json;

    const ActivityList mistyped = parseActivityList(
        R"([{"name":5,"eventType":"1","tag":["x"],"isEnable":"true","effectiveStartTime":4294967297,)"
        R"("metadata":{"actId":12,"startTime":{"a":1},"endTime":" -5x","coinKey":null,"songStr":"Star","rankCode":true}}])");
    // Stops the test here if nothing was parsed, since `front()` needs an element.
    ASSERT_EQ(mistyped.size(), 1);
    const ActivityItem& item = *mistyped.front();
    EXPECT_EQ(item.getName(), "");
    EXPECT_EQ(item.getActivityType(), 0);
    EXPECT_EQ(item.getTagStr(), "");
    EXPECT_FALSE(item.getIsEnable());
    EXPECT_EQ(item.getEffectiveStartTime(), 1); // the low 32 bits
    EXPECT_EQ(item.getActId(), 0);              // only text counts as a value
    EXPECT_EQ(item.getStartTime(), 0);
    // Leading space is skipped and reading stops at the `x`.
    EXPECT_EQ(item.getEndTime(), -5);
    EXPECT_EQ(item.getCoinKey(), "");
    EXPECT_EQ(item.getSongStr(), "Star");
    EXPECT_EQ(item.getRankCode(), "");
}

TEST(CurrentActivity, IsTheFirstRunningOneOrAnEndedOneWithItsRankRewardStillToTake)
{
    constexpr int now = 1000;
    struct Case {
        const char* what;
        std::vector<std::string> list;
        std::set<int> rewardTaken;
        int current; ///< its id, or -1 for none
    };
    // Both ends of the span are inclusive: with now at 1000, 1000 to 1100 and 900 to 1000 both
    // run. Activity 2, over at 999, goes before the running 9 while its reward waits, because it
    // started earlier; once that is taken, 9 is current.
    const Case cases[] = {
        {"an empty list", {}, {}, -1},
        {"running", {activityJson(5, 900, 1100)}, {}, 5},
        {"its first second", {activityJson(5, 1000, 1100)}, {}, 5},
        {"its last second", {activityJson(5, 900, 1000)}, {}, 5},
        {"not yet", {activityJson(5, 1001, 1100)}, {}, -1},
        {"disabled", {activityJson(5, 900, 1100, "Week", false)}, {}, -1},
        {"the same start: the smaller id", {activityJson(8, 900, 1100), activityJson(6, 900, 1100)}, {}, 6},
        {"ended, its reward waits", {activityJson(9, 950, 1100), activityJson(2, 100, 999)}, {}, 2},
        {"ended, its reward taken", {activityJson(9, 950, 1100), activityJson(2, 100, 999)}, {2}, 9},
        {"ended long ago and taken, none running", {activityJson(2, 100, 999)}, {2}, -1},
        {"a negative id", {activityJson(-4, 900, 1100)}, {}, -4},
    };
    for (const Case& each : cases) {
        ActivityList list = parseActivityList(listJson(each.list));
        // The search takes the first match, so order decides: 8 is listed before 6 with the same
        // start, and sorting puts 6 in front.
        sortActivities(list);
        const ActivityFacts facts{[&](const ActivityItem& item) { return each.rewardTaken.contains(item.getActId()); }};
        const ActivityItem* current = findCurrentActivity(list, now, facts);
        EXPECT_EQ(current ? current->getActId() : -1, each.current) << each.what;
    }
}

TEST(EventTopPercent, FollowsTheCurveAndIsZeroWithoutALastPlace)
{
    EXPECT_NEAR(eventTopPercent(1, 1000), 80, 0.001);
    EXPECT_NEAR(eventTopPercent(500, 1000), 20, 0.001);
    // A last place of 0 gives 0 and must not be divided by.
    EXPECT_EQ(eventTopPercent(5, 0), 0);
}

} // namespace
} // namespace kestrune
