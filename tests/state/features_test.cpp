/*
 * Checks the timed features: the daily challenge, the note race, the Halloween season, the event
 * entry and the lanes of the falling blocks. Most tests move the phone's clock by hand and ask the
 * same GameData again, so their steps build on one another and cannot be reordered. Where the game
 * draws at random, a test repeats the draw or checks a range. EventStanding is a plain value and
 * is tested without a launch.
 */
#include "game/songs/song_record_manager.h"
#include "game/state/event_standing.h"
#include "tests/state/phone.h"

#include <set>

namespace kestrune {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Challenge = Phone;
using Lanes = Phone;
using Race = Phone;
using Seasons = Phone;

TEST_F(Challenge, IsDrawnAgainWhenOneOfItsSongsCannotBePlayed)
{
    GameData& data = launch();
    // Song 9 spoils a list by itself, but not when it stands behind a broken entry. An empty list
    // is drawn anew as well.
    const std::pair<const char*, bool> cases[] = {{"1001:-1_1002:7", true}, {"1001:-1_broken_9:-1", true},
                                                  {"1001:-1_9:-1", false},  {"1004:-1", false},
                                                  {"1249:-1", false},       {"", false}};
    // 1249 is unlocked first to show that owning a song is not enough: a list with it is still
    // replaced.
    SongRecordManager::getInstance()->unlockForGood(1249);
    for (const auto& [songs, kept] : cases) {
        key::challengeSongs.write(songs);
        data.validateDailyChallengeSongStr();
        EXPECT_EQ(data.getDailyChallengeSongStr() == songs, kept) << songs;
    }
}

TEST_F(Challenge, CountsOnlySongsStartedFromItsPageAndShowsADotWhenAllAreDone)
{
    GameData& data = launch();
    key::challengeSongs.write("1001:5_1002:-1_1003:12");
    data.setDailyChallengeReddot(false);
    data.setIsDailyChallengePlay(true);
    // The first result uses up the mark set above, so the 99 that follows is ignored. A score of 0
    // is stored in place of the -1, but does not count as done, and no dot appears.
    data.completeDailyChallengeSongStr(1002, 0);
    data.completeDailyChallengeSongStr(1002, 99);
    EXPECT_EQ(data.getDailyChallengeSongStr(), "1001:5_1002:0_1003:12");
    EXPECT_FALSE(data.getDailyChallengeReddot());

    data.setIsDailyChallengePlay(true);
    data.completeDailyChallengeSongStr(1002, 350);
    EXPECT_TRUE(data.getDailyChallengeReddot());
    // Once the reward has been taken, the dot goes out although all three songs remain done.
    data.setIsGetDailyChallengeRewardTime(true);
    EXPECT_FALSE(data.getDailyChallengeReddot());
}

TEST_F(Challenge, TurningTheClockBackNeitherStretchesNorRevivesTheRewardHour)
{
    GameData& data = launch();
    // An end two hours ahead is what a clock turned back by an hour would leave. The first
    // question cuts it to one hour from now, as the single second left at noon + 3599 shows.
    data.setDailyChallengeRewardTime(noon + 2 * hour);
    EXPECT_EQ(data.getDailyChallengeRewardHaveTime(), hour);
    now += hour - 1;
    EXPECT_EQ(data.getDailyChallengeRewardHaveTime(), 1);
    now += 1;
    EXPECT_FALSE(data.IsDailyChallengeRewardTime());
    // Back at noon the hour would seem to lie ahead again, but having been seen to end, it stays
    // over.
    now = noon;
    EXPECT_EQ(data.getDailyChallengeRewardHaveTime(), 0);
}

std::vector<NoteRaceItem> racers()
{
    // The racers come in their current order, so after scoring index 0 is the leader.
    std::vector<NoteRaceItem> all;
    for (int index = 0; index < GameData::racerCount; ++index)
        all.push_back(gameData().getNoteRaceFromIndex(index));
    return all;
}

TEST_F(Race, StartsOnlyInItsHoursAndFourHoursAfterTheLast)
{
    GameData& data = launch();
    // The opening hours 10 and 18 belong to the race, the closing hours 14 and 22 do not.
    const std::pair<int, bool> cases[] = {{10 * hour - 1, false}, {10 * hour, true}, {14 * hour - 1, true},
                                          {14 * hour, false},     {18 * hour, true}, {22 * hour, false}};
    for (const auto& [time, allowed] : cases) {
        now = noon - 12 * hour + time;
        EXPECT_EQ(data.checkNoteRaceInside(), allowed) << time;
    }
    now = noon;
    // Exactly four hours after the last race is still too early; one second more is enough.
    data.setNoteRaceTime(noon - 4 * hour);
    EXPECT_FALSE(data.checkNoteRaceInside());
    ++now;
    EXPECT_TRUE(data.checkNoteRaceInside());
}

TEST_F(Race, HasFiveDifferentRacersOrDoesNotStart)
{
    GameData& data = launch();
    // Without the empty name and the player's own, four names remain, which is one too few.
    putAppFile("data/name.csv", "id,name\n1,A\n2,\n3,me\n4,B\n5,C\n6,D\n");
    data.initNoteRaceInfo();
    EXPECT_FALSE(data.getNoteRaceShow());

    putAppFile("data/name.csv", "id,name\n1,A\n2,B\n3,C\n4,D\n5,E\n");
    // The names are drawn at random, so twenty races give a repeated name a fair chance to show
    // itself.
    for (int race = 0; race < 20; ++race) {
        data.initNoteRaceInfo();
        std::set<std::string> names;
        for (const NoteRaceItem& racer : racers())
            names.insert(racer.name);
        ASSERT_EQ(names.size(), 5);
        ASSERT_EQ(racers()[0].name + ' ' + racers()[0].country, "me NZ");
    }
}

TEST_F(Race, RivalsGainByTheMinuteForAnHourAndThePlayerForEightMinutes)
{
    GameData& data = launch();
    putAppFile("data/name.csv", "id,name\n1,A\n2,B\n3,C\n4,D\n5,E\n");
    data.initNoteRaceInfo();
    ASSERT_TRUE(data.getNoteRaceShow());
    // Points come for full minutes only, so after 59 seconds the time of the last gain has not
    // moved.
    now = noon + 59;
    data.addScoreNoteRace();
    EXPECT_EQ(data.getNoteRaceAddTime(), noon);
    now = noon + 150;
    data.addScoreNoteRace();
    EXPECT_EQ(racers()[4].name, "me");
    // Two full minutes have passed at 50 to 100 points each, which puts every rival between 100
    // and 200 and the player, still without points, last.
    EXPECT_THAT(racers()[0].score, AllOf(Ge(racers()[3].score), Le(200)));
    EXPECT_GE(racers()[3].score, 100);

    // Second 480 is the last in which the player can score. Equalling the leader does not pass
    // him, one more point does, and a point at second 481 is lost.
    now = noon + 480;
    data.addMyScoreNoteRace(racers()[0].score);
    EXPECT_NE(racers()[0].name, "me") << "a tie keeps the order";
    data.addMyScoreNoteRace(1);
    const NoteRaceItem leader = racers()[0];
    EXPECT_EQ(leader.name, "me");
    ++now;
    data.addMyScoreNoteRace(1);
    EXPECT_EQ(racers()[0].score, leader.score);

    // A single call makes up for all the missed minutes, but a race gives no more than 59 of them:
    // 59 * 50 to 59 * 100 points. The hour added after this changes nothing.
    now = noon + 5 * hour;
    data.addScoreNoteRace();
    const int best = racers()[0].score;
    EXPECT_THAT(best, AllOf(Ge(59 * 50), Le(59 * 100)));
    now += hour;
    data.addScoreNoteRace();
    EXPECT_EQ(racers()[0].score, best);
}

TEST_F(Seasons, HalloweenStaysOverOnceItWasSeenToBe)
{
    constexpr int opens = 1666742401;
    constexpr int closes = 1667347200;
    // The clock is set before launch(), because one look at or after the closing time would settle
    // the season as over for good.
    now = opens - 1;
    GameData& data = launch();
    const std::pair<int, SeasonState> steps[] = {{opens - 1, SeasonAhead},
                                                 {opens, SeasonOpen},
                                                 {closes - 1, SeasonOpen},
                                                 {closes, SeasonOver},
                                                 {opens, SeasonOver}};
    // The last step returns to the opening second, where only the remembered end can still give
    // SeasonOver.
    for (const auto& [time, state] : steps) {
        now = time;
        EXPECT_EQ(data.checkHalloweenOpen(), state) << time;
    }
}

TEST(EventEntry, ShowsWhileOpenOrWhileARewardWaits)
{
    struct Case {
        EventStanding standing;
        bool entry;
        bool dot;
    };
    // Goods left after the end mean a rank reward is waiting, until it is taken; a progress reward
    // that is due keeps the entry open by itself. In the second case an unseen rank list lights
    // the dot with no entry shown; in the fifth it lights nothing.
    const Case cases[] = {
        {{}, false, false},
        {{.exists = true, .rankListUnseen = true}, false, true},
        {{.exists = true, .open = true}, true, false},
        {{.exists = true, .ended = true, .goods = 1}, true, true},
        {{.exists = true, .ended = true, .goods = 1, .rankRewardTaken = true, .rankListUnseen = true}, false, false},
        {{.exists = true, .ended = true, .goods = 1, .progressRewardDue = true, .rankRewardTaken = true}, true, true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.standing.showsEntry(), each.entry) << &each - cases;
        EXPECT_EQ(each.standing.showsRedDot(), each.dot) << &each - cases;
    }
}

TEST_F(Lanes, StepByOneJumpByTwoAndKeepLongRowsInTheMiddle)
{
    GameData& data = launch();
    std::set<int> steps;
    for (int row = 0; row < 50; ++row) {
        // From lane 3 a step leads to 2 or, round the edge, to 0. The result becomes the new
        // position, so the jump that follows is counted from it. Fifty rows make it all but
        // certain that both neighbours turn up.
        data.setBlockPosX(3);
        const int lane = data.getBlockPosX(false);
        steps.insert(lane);
        EXPECT_EQ(data.getBlockPosX(true), (lane + 2) % 4);
    }
    EXPECT_EQ(steps, (std::set{0, 2}));

    data.setIsLongBlock(true);
    // Long rows may use lanes 1 and 2 only: from an outer lane the next is 2, and between the
    // middle ones it alternates.
    for (const auto& [stored, next] : {std::pair{1, 2}, {0, 2}, {2, 1}, {3, 2}}) {
        data.setBlockPosX(stored);
        EXPECT_EQ(data.getBlockPosX(false), next) << stored;
    }
}

TEST_F(Lanes, TripletsMakeTheSevenFigures)
{
    GameData& data = launch();
    std::set<std::string> figures;
    for (int figure = 0; figure < 300; ++figure) {
        // Each figure starts afresh from lane 1 or 2 and takes three calls, so both starts are
        // tried. The figures are drawn at random, and 300 of them are enough to meet all seven.
        data.setBlockPosX(1 + figure % 2);
        std::string lanes;
        for (int row = 0; row < 3; ++row)
            lanes += std::to_string(data.getTripletBlockPosX());
        figures.insert(lanes);
    }
    EXPECT_THAT(figures, testing::ElementsAre("020", "030", "123", "130", "203", "303", "313"));
}

} // namespace
} // namespace kestrune
