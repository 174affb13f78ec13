/*
 * Checks the rules behind the result screen as plain functions and values, without starting the
 * game: how a reward's reason is recorded, what chests and the wheel give, and which songs are
 * suggested. The cases sit on both sides of each boundary they test. The suggestion tests share
 * nine small records, most of which differ from the rest in one property.
 */
#include "game/result/notes_chest.h"
#include "game/result/over_reward_node.h"
#include "game/result/suggestions.h"
#include "game/songs/song_record_model.h"

#include <cmath>
#include <deque>
#include <gmock/gmock.h>

namespace kestrune {
namespace {

using testing::ElementsAre;

// The match is on the whole string and on case: "AD" and "ads" fall back to "free" just as an
// empty reason does.
TEST(RewardReason, OnlyThreeExactReasonsAreKept)
{
    for (const char* kept : {"ad", "in_app_purchases", "diamond_convert"})
        EXPECT_EQ(recordedReason(kept), kept);
    for (const char* other : {"", "AD", "ads", "pass_reward"})
        EXPECT_EQ(recordedReason(other), "free");
}

TEST(NotesChestRules, PrizesChangeAtTheirRolls)
{
    using enum ChestKind;
    const std::tuple<ChestKind, int, ChestPrize> cases[] = {{Small, 2, {.diamonds = 1}}, {Small, 3, {.coins = 50}},
                                                            {Middle, 0, {.coins = 150}}, {Middle, 1, {.diamonds = 2}},
                                                            {Big, 0, {.coins = 250}},    {Big, 1, {.diamonds = 3}},
                                                            {Big, 2, {.song = true}}};
    for (const auto& [kind, roll, prize] : cases) {
        EXPECT_EQ(chestPrize(kind, roll), prize) << roll;
        // A prize must lie within the rolls its chest can make, or it could never be drawn.
        EXPECT_LE(roll, highestChestRoll(kind));
    }
}

TEST(NotesChestRules, TheBarRunsOverWhatTheLastSongAdded)
{
    // notes, gained, from, to
    const std::tuple<int, int, float, float> cases[] = {
        {300, 100, 50, 75}, {300, 0, 75, 75}, {440, 100, 75, 100}, {520, 100, 100, 100}};
    for (const auto& [notes, gained, from, to] : cases) {
        // The chest's default price is 400, so 300 notes are 75 %. With 440 the bar ends at 100
        // and starts a full 100 notes earlier, at (400 - 100) / 400 = 75 %. With 520 it was
        // already full before the song, at 420, and does not move.
        const NotesChest chest{.notes = notes};
        EXPECT_FLOAT_EQ(chest.percentBefore(gained), from) << notes;
        EXPECT_FLOAT_EQ(chest.percent(), to) << notes;
    }
}

TEST(ResultWheel, RollsPickSectorsByWeight)
{
    // The weights add up: rolls 1 to 15 give 200, 16 to 45 give 300, and 46 starts the 400. Roll
    // 101 lies past the total weight of 100 and falls back to 200.
    const std::pair<int, int> cases[] = {{1, 200}, {15, 200}, {16, 300}, {45, 300}, {46, 400}, {100, 10}, {101, 200}};
    for (const auto& [roll, amount] : cases)
        EXPECT_EQ(wheelSectorFor(roll).amount, amount) << roll;
    EXPECT_EQ(wheelTotalWeight(), 100);
}

TEST(ResultWheel, StopsWithTheDrawnSectorUnderThePointerAtAnyFrameRate)
{
    for (const int fps : {20, 60, 240})
        for (const WheelSector& sector : wheelSectors()) {
            WheelSpin spin(sector.angle, -WheelSpin::maxJitter);
            // The limit of 15 seconds' worth of frames keeps a spin that never stops from hanging
            // the test.
            for (int frame = 0; frame < 15 * fps && !spin.hasStopped(); ++frame)
                spin.advance(1.f / static_cast<float>(fps));
            // The remainder removes whole turns, so what is left is the distance from the pointer.
            // It must equal the jitter asked for, whatever the length of a frame.
            EXPECT_FLOAT_EQ(std::remainder(spin.rotation() + sector.angle, 360.f), -WheelSpin::maxJitter) << fps;
        }
}

class Suggesting : public testing::Test {
protected:
    Suggesting()
    {
        for (int id = 1; id <= 9; ++id) {
            // A deque keeps its elements in place when it grows at the end, so the pointers taken
            // here stay valid; a vector's could dangle.
            records.push_back(&storage.emplace_back());
            song(id).setID(id);
            song(id).setIsUnLock(id <= 2 || id == 4);
        }
        // Record 1 is no song and 5 is not public. 6 is listed only with the pass card open, and 7
        // is in none of the lists below. 9 is listed but never comes up as the next song.
        song(1).setItemType(itemType::Scene);
        song(5).setIsPublic(false);
        song(6).setSongTagStr("Quenvoril");
        song(7).setIsPass(true);
        song(9).setSongTagStr("pack");
    }

    SongRecordModel& song(int id) { return storage[id - 1]; }

    std::vector<int> listed(const SuggestionRules& rules) const
    {
        std::vector<int> ids;
        for (const SongRecordModel* record : suggestSongs(records, rules).songs)
            ids.push_back(record->getID());
        return ids;
    }

    std::deque<SongRecordModel> storage;
    std::vector<SongRecordModel*> records;
};

TEST_F(Suggesting, LockedSongsComeFirstAndTopSongsLeadEachPart)
{
    EXPECT_THAT(listed({}), ElementsAre(3, 5, 8, 9, 2, 4));
    EXPECT_THAT(listed({.onlyPublic = true}), ElementsAre(3, 8, 9, 2, 4));
    EXPECT_THAT(listed({.passCardOpen = true}), ElementsAre(3, 5, 6, 8, 9, 2, 4));
    // 9 and 8 lead the locked part and 4 the unlocked one, in the order of the top list; 77
    // matches no record and is passed over. The other songs need not keep their order: 3, 5
    // becomes 5, 3.
    EXPECT_THAT(listed({.topSongIds = {9, 77, 4, 8}}), ElementsAre(9, 8, 5, 3, 4, 2));
}

// From 2 the next is 4, because 3 is locked; from 4 the search wraps to 2, past the scene.
// Starting on locked 3 also gives 2, not 4. VIP opens locked songs, so 2 leads to 3, but 5 still
// skips 6, and 8 skips 9 and wraps to 2.
TEST_F(Suggesting, TheNextSongIsTheNextPlayableOneAndWrapsRound)
{
    // current, VIP, next
    const std::tuple<int, bool, int> cases[] = {{2, false, 4}, {4, false, 2}, {3, false, 2},
                                                {2, true, 3},  {5, true, 7},  {8, true, 2}};
    for (const auto& [current, vip, next] : cases)
        EXPECT_EQ(suggestSongs(records, {.current = &song(current), .vip = vip}).next, &song(next)) << current;
    // The one record is locked and there is no VIP, so there is no next song.
    EXPECT_EQ(suggestSongs({&song(3)}, {}).next, nullptr);
}

} // namespace
} // namespace kestrune
