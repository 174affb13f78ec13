/*
 * Checks the competitions that the host offers: the list of activities for a given moment, and the
 * boards and rivals looked up by the codes in that list. The moment is passed in as a number
 * derived from the driver's default time, so the results do not hang on the real clock. The tests
 * rely on the order of the list, last week's activity first and this week's second.
 */
#include "desktop/host/competitions.h"
#include "engine/io/json.h"
#include "game/state/csv_helper.h"
#include "game/state/fair_play.h"
#include "tests/support/journey.h"

namespace kestrune::desktop {
namespace {

TEST(EventBackend, GivesLastWeeksAndThisWeeksActivityEachOfItsOwn)
{
    // A little way into the week, so that the previous one is over and this one is running.
    const int now = rankWeekStart(rankWeekAt(static_cast<int>(defaultDriverTime))) + 5000;
    const Json list = Json::parse(activityListAt(now));
    ASSERT_EQ(list.size(), 2);
    std::set<std::string> ids, tags, keys, boards;
    for (const Json& activity : list.items()) {
        // Numbers have to be written as text too, which is why the times below go through stoi.
        for (const auto& [name, value] : activity["metadata"].members())
            EXPECT_TRUE(value.isString()) << name;
        ids.insert(activity["metadata"]["actId"].asString());
        tags.insert(activity["tag"].asString());
        keys.insert(activity["metadata"]["coinKey"].asString());
        boards.insert(activity["metadata"]["rankCode"].asString());
        EXPECT_TRUE(activity["isEnable"].asBool());
    }
    EXPECT_EQ(ids.size(), 2);
    EXPECT_FALSE(ids.contains("30"));
    EXPECT_EQ(tags.size(), 2);
    EXPECT_EQ(keys.size(), 2);
    EXPECT_EQ(boards.size(), 2);
    const Json last = list[0]["metadata"];
    const Json current = list[1]["metadata"];
    EXPECT_LT(std::stoi(last["endTime"].asString()), now);
    EXPECT_LE(std::stoi(current["startTime"].asString()), now);
    EXPECT_GE(std::stoi(current["endTime"].asString()), now);
    // The weeks meet without a gap or an overlap: if one ends at 999, the next starts at 1000.
    EXPECT_EQ(std::stoi(last["endTime"].asString()) + 1, std::stoi(current["startTime"].asString()));
}

TEST(EventBackend, EachBoardHasRivalsWithinReachAndFreezesAtItsEnd)
{
    Driver game{{.emptyScene = true}};
    const int now = static_cast<int>(defaultDriverTime);
    const Json list = Json::parse(activityListAt(now));
    GCCsvHelper rankTable;
    ASSERT_TRUE(rankTable.openAndResolveFile("data/ActivityRankReward.csv"));
    constexpr int oneSongsGoods = 10; // a short song at one tile in five
    for (const Json& activity : list.items()) {
        const std::string board = activity["metadata"]["rankCode"].asString();
        const std::optional<Competition> competition = findCompetition(board, now);
        ASSERT_TRUE(competition) << board;
        EXPECT_EQ(competition->property, activity["metadata"]["coinKey"].asString());
        const RankList rivals = rivalsOf(*competition);
        ASSERT_FALSE(rivals.empty());
        // The lowest rival can be caught with the goods of a single song, so a newcomer is not
        // stuck in last place.
        EXPECT_LE(std::ranges::min(rivals, {}, &RankItemInfo::score).score, oneSongsGoods) << board;
        EXPECT_GE(rankTable.rowCount() - 1, std::ssize(rivals)) << board;      // a row for every place up to the lowest
        EXPECT_EQ(rivalsOf(*competition).front().score, rivals.front().score); // the same every time
    }
    // Last week's board is still found, with its rivals, but it is closed.
    EXPECT_FALSE(findCompetition(list[0]["metadata"]["rankCode"].asString(), now)->open); // uploads no longer count
    EXPECT_TRUE(findCompetition(list[1]["metadata"]["rankCode"].asString(), now)->open);
    // No number, a negative one, one too large for a 32-bit int and a format sign: the lookup must
    // still return a competition, since it is dereferenced here, and that competition must be
    // closed.
    for (const char* hostile : {"eventrank", "eventrank-5", "eventrank99999999999", "eventrank%s"})
        EXPECT_FALSE(findCompetition(hostile, now)->open) << hostile;
}

} // namespace
} // namespace kestrune::desktop
