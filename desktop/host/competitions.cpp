/*
 * Derives the running boards, their computer players and the weekly activities from the time
 * alone, keeping no state between calls. competitionsAt lists the boards and findCompetition picks
 * one by name; rivalsOf then fills it from a generator seeded with the competition's id. eventOf
 * names the board and the score property of an activity for both the lookup and the JSON, so the
 * two agree on what the game must ask for and upload.
 */
#include "desktop/host/competitions.h"

#include "engine/io/json.h"
#include "game/backend/leaderboard_data.h"
#include "game/state/csv_helper.h"
#include "game/state/fair_play.h"
#include "game/state/keys.h"
#include "game/state/text.h"

#include <cmath>
#include <random>

namespace kestrune::desktop {
namespace {

constexpr std::string_view eventBoardPrefix = "eventrank";
/// A song or two gets a newcomer on a note board, and one song's goods on an event's.
constexpr RivalField allTimeRivals{.count = 100, .best = 150'000, .lowest = 160};
constexpr RivalField monthRivals{.count = 100, .best = 40'000, .lowest = 110};
constexpr RivalField weekRivals{.count = 100, .best = 12'000, .lowest = 70};
/// data/ActivityRankReward.csv has a row for each of these places.
constexpr RivalField eventRivals{.count = 30, .best = 1'500, .lowest = 6};

// Week 12 gives the board "eventrank12" and the property "key_event_goods_12". It is open only
// while week 12 is the current one; afterwards the board can still be read, but uploads no longer
// count.
Competition eventOf(int week, int time)
{
    const std::string number = std::to_string(week);
    return {std::string(eventBoardPrefix) + number, week, "key_event_goods_" + number, eventRivals,
            week == rankWeekAt(time)};
}

std::vector<std::string> column(const std::string& file, int index)
{
    GCCsvHelper table;
    table.openAndResolveFile(file);
    std::vector<std::string> cells;
    // Row 0 is skipped, so a table with no further rows gives an empty list.
    for (int row = 1; row < table.rowCount(); ++row)
        cells.emplace_back(table.getData(row, index));
    return cells;
}

void addActivity(JsonWriter& json, int week, int time)
{
    constexpr int firstId = 1000; // clear of 30, which the game uses for "no activity"
    const Competition event = eventOf(week, time);
    const int start = rankWeekStart(week);
    // One less than the next week's start, so two activities in a row neither overlap nor leave a
    // gap.
    const int end = rankWeekStart(week + 1) - 1;
    json.beginObject().member("name", "Starlight Week").member("eventType", 1);
    json.member("tag", "Starlight" + std::to_string(week)).member("isEnable", true).member("hasEffectiveTime", true);
    json.member("effectiveStartTime", start).member("effectiveEndTime", end);
    json.key("metadata").beginObject().member("actId", std::to_string(firstId + week));
    json.member("startTime", std::to_string(start)).member("endTime", std::to_string(end));
    json.member("coinKey", event.property).member("songStr", "Starlight").member("rankCode", event.board);
    json.end().end();
}

} // namespace

std::vector<Competition> competitionsAt(int time)
{
    const int week = rankWeekAt(time);
    // The all-time board keeps period 0, so its id never changes and its scores are never left
    // behind.
    return {{noteBoardNames[AllTimeBoard], 0, key::cloudNotes, allTimeRivals},
            {noteBoardNames[WeekBoard], week, key::cloudWeekNotes, weekRivals},
            {noteBoardNames[MonthBoard], rankMonthAt(time), key::cloudMonthNotes, monthRivals},
            eventOf(week - 1, time),
            eventOf(week, time)};
}

std::optional<Competition> findCompetition(const std::string& board, int time)
{
    // Event boards are built from the number in their name, because the list below holds only two
    // of them.
    if (board.starts_with(eventBoardPrefix)) return eventOf(leadingInt(board.substr(eventBoardPrefix.size())), time);
    for (const Competition& competition : competitionsAt(time))
        if (competition.board == board) return competition;
    return std::nullopt;
}

RankList rivalsOf(const Competition& competition)
{
    const std::string id = competition.id();
    std::seed_seq seed(id.begin(), id.end());
    // The order and number of draws are part of the result: one draw more or less changes every
    // rival after it. The remainders keep it the same across standard libraries, which a standard
    // distribution would not promise.
    std::mt19937 dice(seed);
    const auto pick = [&](const std::vector<std::string>& cells) {
        // An empty table must not reach the remainder, which would divide by zero.
        return cells.empty() ? std::string() : cells[dice() % cells.size()];
    };
    const auto names = column("data/name.csv", 1);
    const auto countries = column("data/country.csv", 1);
    const auto pictures = column("data/picturelist.csv", 1);
    const auto banners = column("data/bannerlist.csv", 1);
    const auto frames = column("data/headbglist.csv", 1);

    const auto [count, best, lowest] = competition.rivals;
    // Filled from the last place upwards; whoever shows the list has to sort it.
    RankList rivals(count);
    for (int i = 0; i < count; ++i) {
        // Half a step of chance keeps the order, and leaves the last place where it is promised.
        const double stepsUp = i == 0 ? 0 : i - static_cast<double>(dice() % 100) / 200;
        RankItemInfo& rival = rivals[i];
        rival.uid = "rival" + std::to_string(i);
        // Each step multiplies the score by the same ratio, so count must be at least 2. For an
        // event, i = 0 gives 6; i = 29 gives 1,500 with a draw of 0, or 1,430 with a draw of 50,
        // which makes 28.75 steps of 29.
        rival.score = static_cast<int>(lowest * std::pow(static_cast<double>(best) / lowest, stepsUp / (count - 1)));
        rival.name = pick(names);
        rival.name += std::to_string(dice() % 90 + 10);
        rival.country = pick(countries);
        rival.profileID = leadingInt(pick(pictures));
        rival.bannerID = leadingInt(pick(banners));
        rival.headBgID = leadingInt(pick(frames));
    }
    return rivals;
}

std::string activityListAt(int time)
{
    JsonWriter json;
    json.beginArray();
    for (const int week : {rankWeekAt(time) - 1, rankWeekAt(time)})
        addActivity(json, week, time);
    return json.text();
}

} // namespace kestrune::desktop
