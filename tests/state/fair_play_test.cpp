/*
 * Checks the guard against impossible note counts and the server clock it depends on. A
 * FairPlayRecord holds the counters at a known server time; later counters are compared with it,
 * and growth beyond an hourly allowance is flagged. The record is saved encoded, so the comparison
 * also works across launches. The server time in turn clears the weekly and monthly counts, and is
 * requested sparingly until it is no longer needed.
 */
#include "game/state/base64.h"
#include "game/state/notices.h"
#include "tests/state/phone.h"

namespace kestrune {
namespace {

using FairPlay = Phone;
using ServerTime = Phone;

TEST_F(FairPlay, FlagsOnlyGrowthBeyondTheAllowance)
{
    // noon is a Wednesday and the twelfth of its month, so these are the midnights at which that
    // week and that month began.
    constexpr int monday = noon - 2 * day - 12 * hour;
    constexpr int firstOfMonth = noon - 11 * day - 12 * hour;
    constexpr int later = noon + hour;
    const FairPlayRecord reference{false, noon, 60, 100, 14, 100, 100, "shell", 100};
    struct Case {
        const char* what;
        FairPlayRecord limit;
        int FairPlayRecord::*counter;
        std::optional<int> eventStart;
    };
    using R = FairPlayRecord;
    // Each limit is the highest count that still passes. One hour after the reference, 100 notes
    // may become 100 + 50,000, and goods 100 + 20,000. In a new week or month the hours run from
    // 01:00 of its first day: at 02:00 on Monday 50,000 is allowed, at 03:00 on the first 100,000.
    // Before that hour the limit is 1,999,999.
    const Case cases[] = {
        {"same week", {.serverTime = later, .weekIndex = 60, .weekNotes = 50'100}, &R::weekNotes},
        {"same month", {.serverTime = later, .monthIndex = 14, .monthNotes = 50'100}, &R::monthNotes},
        {"all time", {.serverTime = later, .allNotes = 50'100}, &R::allNotes},
        {"new week", {.serverTime = monday + 2 * hour, .weekIndex = 61, .weekNotes = 50'000}, &R::weekNotes},
        {"before 01:00", {.serverTime = monday, .weekIndex = 61, .weekNotes = 1'999'999}, &R::weekNotes},
        {"Sunday", {.serverTime = monday - hour, .weekIndex = 61, .weekNotes = 1'999'999}, &R::weekNotes},
        {"new month", {.serverTime = firstOfMonth + 3 * hour, .monthIndex = 15, .monthNotes = 100'000}, &R::monthNotes},
        {"same event", {.serverTime = later, .coinKey = "shell", .goods = 20'100}, &R::goods, 0},
        {"new event", {.serverTime = later + day, .coinKey = "leaf", .goods = 20'000}, &R::goods, noon + day},
    };
    for (auto [what, counters, counter, eventStart] : cases) {
        EXPECT_FALSE(grewImplausibly(counters, reference, eventStart)) << what;
        // The case is a copy, so raising the chosen counter by one leaves the table untouched and
        // steps just over the limit.
        ++(counters.*counter);
        EXPECT_TRUE(grewImplausibly(counters, reference, eventStart)) << what;
    }
    EXPECT_FALSE(grewImplausibly({.serverTime = noon, .allNotes = 2'000'000}, reference, {})) << "no time has passed";
    EXPECT_FALSE(grewImplausibly({.allNotes = 1'999'999}, {}, {}));
    EXPECT_TRUE(grewImplausibly({.allNotes = 2'000'000}, {}, {}));
}

TEST_F(FairPlay, ARecordNeedsTenFieldsAndItsMark)
{
    EXPECT_TRUE(parseFairPlayRecord("0;5;60;100;14;100;100;;0;1"));
    // These fail in turn because they are empty, end in 0 instead of 1, have nine fields, or have
    // eleven.
    for (const char* text : {"", "0;5;60;100;14;100;100;;0;0", "0;5;60;100;14;100;100;0;1", "0;5;6;1;1;1;1;a;b;0;1"})
        EXPECT_FALSE(parseFairPlayRecord(text)) << text;
}

TEST_F(FairPlay, TheReferenceAndTheVerdictOutliveALaunch)
{
    earlierLaunch([](GameData& data) {
        data.onGetServerTime(noon);
        data.setNoteNumberWeek(7);
        data.setNoteRank(100, true);
        data.setIsCheater(true);
        data.updateAntiCheatData();
    });
    GameData& data = launch();
    EXPECT_EQ(orvuParseData(store().getString("mAntiCheatData")), "1;1741780800;126;7;30;0;100;;0;1");
    EXPECT_TRUE(data.getIsCheater());
    // The verdict is back at once, but no new check is possible before the server time has arrived
    // in this launch.
    EXPECT_FALSE(data.canCheckIfCheat());
    data.onGetServerTime(noon + hour);
    // setNoteRank() adds to the saved 100. One hour allows 50,000 more, so 50,100 passes and the
    // single note after it is too many.
    data.setNoteRank(50'000, true);
    EXPECT_FALSE(data.checkIfCheat());
    data.setNoteRank(1, true);
    EXPECT_TRUE(data.checkIfCheat());
}

TEST_F(ServerTime, ANewWeekOrMonthClearsItsOwnCount)
{
    // The week turns on Sunday at 16:00 UTC but the month at midnight UTC, so each boundary is
    // tried one second before and exactly on it. A server time of 0 clears neither count.
    constexpr int sundayAtFour = noon + 4 * day + 4 * hour;
    constexpr int april = noon + 19 * day + 12 * hour;
    GameData& data = launch();
    data.onGetServerTime(noon);
    const std::tuple<int, int, int> steps[] = {
        {0, 5, 5}, {sundayAtFour - 1, 5, 5}, {sundayAtFour, 0, 5}, {april - 1, 0, 5}, {april, 5, 0}};
    for (const auto& [time, week, month] : steps) {
        data.setNoteNumberWeek(5);
        data.setNoteNumberMonth(5);
        data.onGetServerTime(time);
        EXPECT_EQ(data.getNoteNumberWeek(), week) << time;
        EXPECT_EQ(data.getNoteNumberMonth(), month) << time;
    }
}

TEST_F(ServerTime, RunsOnOnceItHasArrivedAndIsAnnouncedOnce)
{
    GameData& data = launch();
    const auto& posts = observe(notice::updateActivityBtn);
    // Until the server has answered, the time stays 0 however long the game runs.
    pass(3);
    EXPECT_EQ(data.getServerTime(), 0);
    EXPECT_EQ(posts.size(), 0);
    data.onGetServerTime(noon);
    pass(3);
    EXPECT_EQ(data.getServerTime(), noon + 3);
    EXPECT_EQ(posts.size(), 1);
}

TEST_F(ServerTime, IsAskedForAtMostFiveTimesSixteenSecondsApartWhileItIsOfUse)
{
    GameData& data = launch();
    const auto requestsAfter = [&](int seconds) {
        now += seconds;
        data.tryInitServerTime();
        return data.getRequestActivityTimes();
    };
    EXPECT_EQ(requestsAfter(0), 0) << "no network";
    answers["isNetworkConnected"] = true;
    // The try without a network neither counted nor started the wait, so a request goes out at the
    // same moment. The next needs 16 seconds: 15 are too few, one more is enough.
    EXPECT_EQ(requestsAfter(0), 1);
    EXPECT_EQ(requestsAfter(15), 1);
    EXPECT_EQ(requestsAfter(1), 2);
    data.setHasGotActivityData(true);
    EXPECT_EQ(requestsAfter(hour), 2);
    data.setHasGotActivityData(false);
    // Two requests have been made, so three more reach the limit of five, and an hour's wait no
    // longer helps.
    for (const int expected : {3, 4, 5, 5})
        EXPECT_EQ(requestsAfter(hour), expected);
}

} // namespace
} // namespace kestrune
