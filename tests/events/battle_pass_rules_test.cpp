/*
 * Checks the battle pass rules: the reward table, levels from notes, claims, the countdown and the
 * handing out of songs. Most functions take the rows and a standing and return a value, so the
 * tests build rows with `tableRows`, change flags or rewards in their own copy and compare.
 * `resolveSongs` is the exception: it rewrites the rows it is given and returns the picks it made.
 */
#include "game/events/battle_pass_rules.h"

#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune::battle_pass {
namespace {

// Returns a copy, so a case can clear a flag without touching other cases. `at` throws for a level
// outside the table.
PassInfo row(int level)
{
    return tableRows().at(level);
}

TEST(BattlePassTable, HasTwentyOneLevelsAndTheChestRow)
{
    const std::vector<PassInfo> rows = tableRows();
    // Must hold before the rows are indexed below, up to `chestRow`.
    ASSERT_EQ(std::ssize(rows), rowCount);
    EXPECT_EQ(rows[0].free, (Reward{Coins, 200}));
    EXPECT_EQ(rows[0].premium, (Reward{Skin, 7}));
    EXPECT_EQ(rows[4].premium, (Reward{Chest, 500, 5}));
    EXPECT_EQ(rows[7].free.type, Nothing);
    EXPECT_EQ(rows[20].free, (Reward{HeadFrame, 1001}));
    EXPECT_EQ(rows[20].premium, (Reward{HeadFrame, 1002}));
    EXPECT_EQ(rows[chestRow].free.type, Nothing);
    EXPECT_EQ(rows[chestRow].premium, chestReward);
}

TEST(BattlePassLevel, ComesEveryThousandNotesAndFillsTheBarOnTheWay)
{
    struct Case {
        int notes, level, next, into, chests;
    };
    // A level takes 1000 notes and levels go on past 20, but the next level shown stops there.
    // 23500 notes give level 23, 500 notes into it, and 23 - 20 = 3 chests. Negative notes count
    // as none.
    const Case cases[] = {
        {0, 0, 1, 0, 0},       {999, 0, 1, 999, 0},     {1000, 1, 2, 0, 0}, {19999, 19, 20, 999, 0},
        {20000, 20, 20, 0, 0}, {23500, 23, 20, 500, 3}, {-10, 0, 1, 0, 0},
    };
    for (const Case& each : cases) {
        const int level = levelOf(each.notes);
        EXPECT_EQ(level, each.level) << each.notes;
        EXPECT_EQ(nextLevelShown(level), each.next) << each.notes;
        EXPECT_EQ(notesIntoLevel(each.notes), each.into) << each.notes;
        EXPECT_EQ(chestsEarned(level), each.chests) << each.notes;
    }
}

TEST(BattlePassClaims, NeedTheLevelTheFlagAndForPremiumThePurchase)
{
    // Level 1 with its free reward taken; its premium flag is left as it was.
    PassInfo claimedFree = row(1);
    claimedFree.freeUnclaimed = false;
    struct Case {
        const char* what;
        PassInfo row;
        bool premiumTrack;
        // Notes, whether the premium is bought, and chests already opened. Values left out mean
        // not bought and none opened.
        Standing standing;
        bool claimable;
    };
    // Chests follow the count and not a flag: 23500 notes earn three, so with two opened one is
    // left to claim, and with three opened none. 20999 notes are still level 20, which earns none.
    const Case cases[] = {
        {"level 0 at once", row(0), false, {0}, true},
        {"level 1 at 999 notes", row(1), false, {999}, false},
        {"level 1 at 1000 notes", row(1), false, {1000}, true},
        {"claimed already", claimedFree, false, {5000}, false},
        {"premium not bought", row(1), true, {5000, false}, false},
        {"premium bought", row(1), true, {5000, true}, true},
        {"an empty free reward", row(7), false, {9000}, false},
        {"its premium reward", row(7), true, {9000, true}, true},
        {"no chest before 21000 notes", row(chestRow), true, {20999, true}, false},
        {"three chests, two opened", row(chestRow), true, {23500, true, 2}, true},
        {"three chests, all opened", row(chestRow), true, {23500, true, 3}, false},
        {"chests need the premium", row(chestRow), true, {23500, false}, false},
        {"the chest row has no free reward", row(chestRow), false, {23500, true}, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(isClaimable(each.row, each.premiumTrack, each.standing), each.claimable) << each.what;
    EXPECT_EQ(chestsToOpen({23500, true, 1}), 2);
    // Three are earned at these notes, but without the premium none can be opened.
    EXPECT_EQ(chestsToOpen({23500, false, 0}), 0);
}

TEST(BattlePassClaims, AreCountedForTheEntryAndOpenTheScreenAtTheLowestAboveLevelZero)
{
    std::vector<PassInfo> rows = tableRows();
    EXPECT_EQ(claimableCount(rows, {999}), 1);
    // Level 0's reward is claimable here, yet it does not move the screen.
    EXPECT_EQ(openingScroll(rows, {999}), 0);
    // At level 20 all 21 levels are reached. 14 have a free reward, as the rest are empty on that
    // track, and the 21 premium ones bring the count to 35.
    EXPECT_EQ(claimableCount(rows, {20000}), 14);
    EXPECT_EQ(claimableCount(rows, {20000, true}), 35);
    EXPECT_EQ(claimableCount(rows, {23000, true}), 35) << "chests are not counted";
    for (PassInfo& each : rows)
        each.freeUnclaimed = false;
    EXPECT_EQ(claimableCount(rows, {20000}), 0);
    EXPECT_EQ(openingScroll(rows, {20000}), 0);
    // Level 0's premium reward waits too but is passed over, so the screen opens at level 1, one
    // row of 250 along.
    EXPECT_EQ(openingScroll(rows, {20000, true}), 250) << "level 1's premium song";
    // With levels 1 to 6 cleared on both tracks, level 7 is the lowest left.
    rows[1].premiumUnclaimed = rows[2].premiumUnclaimed = false;
    rows[3].premiumUnclaimed = rows[4].premiumUnclaimed = false;
    rows[5].premiumUnclaimed = rows[6].premiumUnclaimed = false;
    EXPECT_EQ(openingScroll(rows, {20000, true}), 7 * 250) << "a premium reward where the free one is empty";
}

TEST(BattlePassCountdown, ShowsDaysAndHoursUntilTheLastHour)
{
    // Exactly 3600 seconds still show as days and hours; one second less switches to minutes and
    // seconds. What the chosen form has no place for is dropped, not rounded: 2 days and 42
    // minutes read "02d 00h". Time that has run out stays at zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {5 * 86400 + 13 * 3600 + 59, "05d 13h"},
        {3600, "00d 01h"},
        {3599, "59m 59s"},
        {2 * 86400 + 42 * 60 + 7, "02d 00h"},
        {42 * 60 + 7, "42m 07s"},
        {0, "00m 00s"},
        {-5, "00m 00s"},
    };
    for (const auto& [left, text] : cases)
        EXPECT_EQ(countdownText(left), text) << left;
}

// Stands in for the player's songs. The functions that `source` returns hold `this`, so the
// catalogue must outlive them.
struct Catalogue {
    std::map<std::pair<int, bool>, int> stored;
    std::set<int> locked;
    std::vector<int> candidates;

    SongSource source()
    {
        return {.stored =
                    [this](int level, bool premium) {
                        // For a level with nothing stored, `[]` inserts and returns 0, which
                        // therefore means that no song was chosen yet.
                        return stored[{level, premium}];
                    },
                .isLocked = [this](int id) { return locked.contains(id); },
                .candidates = candidates,
                .pick = [](int) { return 0; }};
    }
};

TEST(BattlePassSongs, GivesEachWaitingLevelAnotherSongFreeTrackFirst)
{
    Catalogue catalogue{.candidates = {1005, 1007, 1009}};
    catalogue.stored[{2, false}] = 1011;
    std::vector<PassInfo> rows = tableRows();
    // The three candidates go to free levels 6, 10 and 14. Had the rows been filled level by level
    // on both tracks, level 1's premium reward would have taken 1005 first.
    const std::vector<SongPick> picks = resolveSongs(rows, catalogue.source());
    EXPECT_EQ(rows[2].free, (Reward{AnySong, 1011})) << "a stored song stays";
    EXPECT_EQ(rows[6].free, (Reward{AnySong, 1005}));
    EXPECT_EQ(rows[10].free, (Reward{AnySong, 1007}));
    EXPECT_EQ(rows[14].free, (Reward{AnySong, 1009}));
    EXPECT_EQ(rows[18].free, diamondsInPlaceOfASong) << "none was left";
    EXPECT_EQ(rows[1].premium, diamondsInPlaceOfASong);
    EXPECT_THAT(picks, testing::Contains(SongPick{6, false, 1005}));
    EXPECT_THAT(picks, testing::Contains(SongPick{18, false, noSongLeft}));
    EXPECT_THAT(picks, testing::Contains(SongPick{1, true, noSongLeft}));
    // Picks hold new choices alone; a song that was stored already is not reported again.
    EXPECT_THAT(picks, testing::Not(testing::Contains(testing::Field(&SongPick::level, 2))));
    // Three songs given, free level 18 left without one, and five premium levels left without one.
    EXPECT_EQ(std::ssize(picks), 3 + 1 + 5);
}

TEST(BattlePassSongs, KeepAStoredFiveAsDiamondsAndGiveANamedLockedSong)
{
    Catalogue catalogue{.locked = {1019}, .candidates = {1005}};
    // The stored marker is final: level 1 stays with diamonds although 1005 is available, and that
    // song goes to level 2.
    catalogue.stored[{1, true}] = noSongLeft;
    std::vector<PassInfo> rows = tableRows();
    // Locked, so it is given as named and takes nothing from the candidates.
    rows[5].premium = {Song, 1019};
    rows[9].premium = {Song, 1003}; // unlocked: it waits for a random one
    const std::vector<SongPick> picks = resolveSongs(rows, catalogue.source());
    EXPECT_EQ(rows[1].premium, diamondsInPlaceOfASong);
    EXPECT_EQ(rows[5].premium, (Reward{Song, 1019}));
    EXPECT_THAT(picks, testing::Contains(SongPick{5, true, 1019}));
    EXPECT_EQ(rows[2].free, (Reward{AnySong, 1005}));
    EXPECT_EQ(rows[9].premium, diamondsInPlaceOfASong);
    EXPECT_THAT(picks, testing::Not(testing::Contains(testing::Field(&SongPick::level, 1))));
}

} // namespace
} // namespace kestrune::battle_pass
