/*
 * These tests start the game state against saved values and a clock they control, then check what
 * a launch or a passing midnight keeps, resets and writes. Earlier launches run in child
 * processes, so only the saved folder carries over from one to the next, while a test's last
 * launch runs in its own process. Comparisons lean on two tables of freshly reset values: used()
 * turns them into different ones, write() plants those, and expectHolds() tells afterwards whether
 * they were reset or left alone.
 */
#include "engine/core/director.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/daily_challenge.h"
#include "game/state/notices.h"
#include "tests/state/phone.h"
#include "tests/support/child_process.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Launch = Phone;
using Day = Phone;
using Saved = std::map<std::string, std::string>;

// Keys are spelt out here: they are what players' saved games hold.
const Saved freshDay = {{"key_CurDaySeeFullAd_count", "4"},
                        {"key_mFreeGetCoin_count", "1"},
                        {"key_palyAdCoin_count", "5"},
                        {"key_palyAdDioment_count", "5"},
                        {"key_palyAdTurntable_count", "5"},
                        {"key_CurDayPlaySongNum", "0"},
                        {"key_DailyRewardNum", "1"},
                        {"key_DailyRewardVideoNum", "1"},
                        {"key_GetDiamondByShowVideoCount1", "0"},
                        {"key_GetDiamondByShowVideoCount2", "0"},
                        {"key_GetDiamondByShowVideoCount3", "0"},
                        {"mTaskLevel", "0"},
                        {"mTaskRewardLevel", "0"},
                        {"mDailyRecom", "0"},
                        {"mRecomSongId", "0"},
                        {"mHalloweenTask_0", "0"},
                        {"mTurntableDailyFree", "false"},
                        {"mIsGetDailyChallengeRewardTime", "false"},
                        {"mIsShowDailyChallenge", "false"},
                        {"mCurCompleteNum", "0"},
                        {"mDailyChallengeReddot", "true"},
                        {"mIsShowPasscard", "true"},
                        {"mDailyPopSign_0", "false"},
                        {"mDailyPopSign_9", "false"},
                        {"mChristmasDaily_0", "true"},
                        {"mChristmasDaily_4", "true"},
                        {"mChristmasSign", "true"},
                        {"mChristmasVideo", "0"},
                        {"mChristmasPlay", "0"}};
// Kept apart from freshDay because the two are reset at different moments: a launch on a new day
// resets both, while a midnight passed during play leaves these as they were.
const Saved freshPopUps = {{"mVipTodayPopNum", "0"},    {"mFirstVipPop", "true"},  {"mEvaluateDayCount", "0"},
                           {"mRecommendDayCount", "0"}, {"mXmasTodayPopNum", "0"}, {"mAddLifePop", "0"}};

/// The same keys, each with another value.
Saved used(Saved values)
{
    // Flags are flipped and numbers become 3, which neither table holds, so a reset value can't be
    // mistaken for an untouched one. For example, 4 becomes 3 and true becomes false.
    for (auto& [name, value] : values)
        value = value == "true" ? "false" : value == "false" ? "true" : "3";
    return values;
}

// Flags and numbers go in as text, the same form in which expectHolds reads them back.
void write(KeyValueStore& saved, const Saved& values)
{
    for (const auto& [name, value] : values)
        saved.setString(name, value);
}

// A missing key reads as "absent", so listing a key with that value checks that nothing was
// written under it.
void expectHolds(const KeyValueStore& saved, const Saved& values)
{
    for (const auto& [name, value] : values)
        EXPECT_EQ(saved.getString(name, "absent"), value) << name;
}

TEST_F(Launch, TheFirstLeavesItsKeysInTheFile)
{
    earlierLaunch([](GameData& data) {
        // The first launch answers false here and yet saves ADNewUser as true, which is what a
        // second launch reads back.
        EXPECT_FALSE(data.getADNewUser());
        EXPECT_TRUE(data.getIsFirstGame());
        EXPECT_EQ(data.getCountryID(), "NZ");
        EXPECT_EQ(data.getPreviousSongId(), 10090);
    });
    withSaved([](KeyValueStore& saved) {
        expectHolds(saved, freshDay);
        expectHolds(saved, freshPopUps);
        // The clock stands at noon on the 12th, so the current day is 12 and mNoteTimeCache is
        // that day's midnight, noon less 12 hours. The last four keys must not have been written
        // at all.
        expectHolds(saved, {{"save_game_CurDay", "12"},
                            {"save_game_AllDay", "1"},
                            {"save_game_NewDay", "true"},
                            {"mVipPopDay", "12"},
                            {"mHeadBgID", "0"},
                            {"mDeviceId", "device-a1b2c3"},
                            {"ADNewUser", "true"},
                            {"mUserGameTime", std::to_string(noon - 10)},
                            {"mNoteTimeCache", std::to_string(noon - 12 * hour)},
                            {"key_gold_num", "absent"},
                            {"mCountryID", "absent"},
                            {"save_game_FirstGame", "absent"},
                            {"mOpenDay", "absent"}});
        // Only the number of songs is checked, not which ones they are.
        EXPECT_EQ(parseChallenge(saved.getString("mDailyChallengeSongStr")).size(), 3);
    });
}

TEST_F(Launch, AnotherOnTheSameDayFindsEverythingAsItWasLeft)
{
    earlierLaunch([](GameData& data) {
        data.setGlodNum(-20, "song_unlock");
        data.setDiamondNum(7, "free");
        data.setIsFirstGame(false);
        data.setCurrPlaySongIdx(-1);
        data.setTitleTime(0.125f);
        data.setNoteNumber(40);
        data.setVipTodayPopNum(9);
        // Written after the setters, so these values replace whatever is stored under the same
        // keys; mVipTodayPopNum, for one, ends up as 3.
        write(store(), used(freshDay));
        write(store(), used(freshPopUps));
        store().setString("mDailyChallengeSongStr", "1001:5_1002:-1");
    });
    now += hour;
    // The host now gives another device id, but the one saved by the first launch has to win.
    answers["getDeviceId"] = std::string("another");

    GameData& data = launch();
    expectHolds(store(), used(freshDay));
    expectHolds(store(), used(freshPopUps));
    // The gold count is saved as Base64 of its decimal text, so -20 becomes LTIw. mUserGameTime
    // still dates from the first launch although an hour has gone by.
    expectHolds(store(), {{"key_gold_num", "LTIw"},
                          {"save_game_AllDay", "1"},
                          {"mDeviceId", "device-a1b2c3"},
                          {"mUserGameTime", std::to_string(noon - 10)},
                          {"mDailyChallengeSongStr", "1001:5_1002:-1"}});
    EXPECT_EQ(data.getGlodNum(), -20);
    EXPECT_EQ(data.getDiamondNum(), 7);
    EXPECT_EQ(data.getNeedMoveToSongId(), -1);
    EXPECT_EQ(data.getTitleTime(), 0.125f);
    EXPECT_EQ(data.getNoteRank(), 40);
    EXPECT_EQ(data.getVipTodayPopNum(), 3) << "its setter does not save";
    EXPECT_TRUE(data.getADNewUser());
    EXPECT_FALSE(data.getIsFirstGameOver());
    EXPECT_FALSE(data.getHasDataChanged());
}

TEST_F(Launch, OneOnTheNextDayResetsTheLimitsAndThePopUps)
{
    // These belong to no daily table and have to come through the change of day untouched.
    const Saved lasting = {{"mTaskSongId", "1002"}, {"mDailySignNumber", "4"}, {"mHalloweenTask_1", "2"}};
    earlierLaunch([&](GameData&) {
        for (const Saved& values : {used(freshDay), used(freshPopUps), lasting})
            write(store(), values);
    });
    now += day;
    earlierLaunch([](GameData& data) { EXPECT_EQ(data.getVipTodayPopNum(), 0); });
    withSaved([&](KeyValueStore& saved) {
        for (const Saved& values : {freshDay, freshPopUps, lasting})
            expectHolds(saved, values);
        // Noon on the 13th: the count of days goes from 1 to 2, and mNoteTimeCache moves to the
        // midnight between the two launches, 12 hours after the first noon.
        expectHolds(saved, {{"save_game_CurDay", "13"},
                            {"save_game_AllDay", "2"},
                            {"mOpenDay", "true"},
                            {"mNoteTimeCache", std::to_string(noon + 12 * hour)}});
    });
}

TEST_F(Launch, ATriedSkinGivesWayToTheDefaultAndAnOwnedOneStays)
{
    // Three launches share one saved folder. The first puts skin 6002 on trial and selects it, the
    // second must fall back to 6001 with the trial cleared, and the third must keep 6002 because
    // successXmas() came before it was selected again.
    earlierLaunch([](GameData& data) {
        SceneRecordModel* snow = SkinRecordManager::getInstance()->getRecord(6002);
        snow->setTry(1);
        SkinRecordManager::getInstance()->saveRecord(snow);
        data.setCurUseSceneSkinId(6002, 5);
    });
    earlierLaunch([](GameData& data) {
        EXPECT_EQ(data.getCurShowSkinId(), 6001);
        EXPECT_EQ(data.getGameBarStr("bar", 0), "bar.png");
        EXPECT_EQ(SkinRecordManager::getInstance()->getRecord(6002)->getTry(), 0);
        data.successXmas();
        data.setCurUseSceneSkinId(6002, 5);
    });
    GameData& data = launch();
    EXPECT_EQ(data.getCurShowSkinId(), 6002);
    // The skin has its own picture for index 0 only; index 1 still gives the default one.
    EXPECT_EQ(data.getGameBarStr("bar", 0), "barB.png");
    EXPECT_EQ(data.getGameBarStr("bar", 1), "bar.png");
}

TEST_F(Launch, TheChannelChoosesTheGuideSongAndHidesAPack)
{
    // Channel names are matched whole and by case: vivo is not Vivo, and GP2 is not taken for GP
    // although it begins with it.
    const std::tuple<std::string, int, bool> cases[] = {{"Vivo", 1468, false},
                                                        {"vivo", 10090, false},
                                                        {"GP", 10090, true},
                                                        {"GP_Ru", 10090, true},
                                                        {"GP2", 10090, false}};
    for (const auto& [channel, guideSong, hidden] : cases) {
        // Set before the fork, so that the child gets the new answer in its copy of the fixture.
        // The saved folder is shared by all the cases, so the channel has to be asked for again at
        // each launch.
        answers["getChannel"] = channel;
        earlierLaunch([&](GameData& data) {
            EXPECT_EQ(data.getGuideSongId(), guideSong) << channel;
            EXPECT_EQ(data.isHideQuarterSong(), hidden) << channel;
        });
    }
}

TEST_F(Launch, LoadsWholeWhicheverManagerIsAskedForFirst)
{
    const std::function<void()> firstUses[] = {SongManger::getInstance, SongRecordManager::getInstance,
                                               SkinManger::getInstance, SkinRecordManager::getInstance};
    // Skin 6002 is selected here without being tried or owned, so a complete load has to correct
    // it to 6001. The forked children inherit this value in memory.
    store().setInt("key_curUseSceneSkin_Id", 6002);
    for (const auto& firstUse : firstUses) {
        SCOPED_TRACE(&firstUse - firstUses);
        // A process can see only one first use, so each manager gets a fresh one in which none of
        // the four has been asked for yet.
        inChildProcess([&] {
            firstUse();
            // One check for each part of the load: the song list, the daily challenge and the
            // skins.
            EXPECT_TRUE(gameData().IsNeedDownLoad(1003, false));
            EXPECT_EQ(parseChallenge(gameData().getDailyChallengeSongStr()).size(), 3);
            EXPECT_EQ(gameData().getCurUseSceneSkinId(), 6001);
        });
    }
}

TEST_F(Launch, AWipeEndsTheGameAndStaysWiped)
{
    launch().deleteUserDefaultXML();
    ASSERT_EQ(takeCalls("deleteUserDefault").size(), 1);
    // The scripted host only records the call, so the test empties the store itself. The frames
    // that follow must not write the day back into it.
    store().wipe();
    pass(2);
    EXPECT_TRUE(director().isEnding());
    EXPECT_FALSE(store().contains("save_game_CurDay"));
}

TEST_F(Day, MidnightResetsTheLimitsWithinASecondAndOnce)
{
    // Three seconds before midnight, so two frames end at 23:59:59 and the third lands exactly on
    // 00:00:00.
    now = noon + 12 * hour - 3;
    launch();
    const auto& posts = observe(notice::dayChanged);
    // Planted after the launch, so that only the midnight reset can bring the fresh values back.
    write(store(), used(freshDay));
    write(store(), used(freshPopUps));
    store().setString("mDailyChallengeSongStr", "1001:5");
    pass(2);
    EXPECT_THAT(posts, IsEmpty());
    pass(1);
    EXPECT_EQ(posts.size(), 1);
    // Later frames on the same day must not announce it again.
    pass(5);
    EXPECT_EQ(posts.size(), 1);

    // Closed first, so that withSaved reads what reached the folder and not what this store holds
    // in memory.
    store().close();
    withSaved([](KeyValueStore& saved) {
        expectHolds(saved, freshDay);
        // The pop-up values wait for the next launch; midnight alone does not reset them.
        expectHolds(saved, used(freshPopUps));
        expectHolds(saved, {{"save_game_CurDay", "13"}, {"save_game_AllDay", "2"}});
        // The single song planted above has been replaced by a new set of three.
        EXPECT_EQ(parseChallenge(saved.getString("mDailyChallengeSongStr")).size(), 3);
    });
}

TEST_F(Day, IsTheDayOfTheMonthWhicheverWayTheClockMoves)
{
    GameData& data = launch();
    // From 12 March, 31 days lead to 12 April. The day of the month is the same, so no new day is
    // counted. Going back to 11 April changes the number, and that counts as a new day even though
    // the clock went backwards.
    now += 31 * day;
    pass(1);
    EXPECT_EQ(data.getAllDay(), 1);
    now -= day;
    pass(1);
    EXPECT_EQ(data.getAllDay(), 2);
}

TEST_F(Day, CountersKeepToTheirRanges)
{
    GameData& data = launch();
    // The setter adds its argument: 6 is kept, and one more makes 7, which wraps round to 0.
    data.setDailySignNumber(6);
    EXPECT_EQ(data.getDailySignNumber(), 6);
    data.setDailySignNumber(1);
    EXPECT_EQ(data.getDailySignNumber(), 0);

    // Slots 1 to 3 exist. Adding to 0 or 4 is ignored, and slot 2, named twice, reads 2.
    for (const int slot : {0, 2, 2, 4})
        data.setGetDiamondByShowVideoCount(slot);
    for (int slot = -1; slot <= 4; ++slot)
        EXPECT_EQ(data.getGetDiamondByShowVideoCount(slot), slot == 2 ? 2 : 0) << slot;

    data.setCurDayPlaySongNum(1);
    data.setCurDayPlaySongNum(2);
    EXPECT_EQ(data.getCurDayPlaySongNum(), 3);
    // The play count also adds, 1 and 2 making 3, but a zero clears it. The other two start the
    // day at 1, so taking away 2 stops at 0 instead of reaching -1.
    data.setCurDayPlaySongNum(0);
    data.setDailyRewardNum(-2);
    data.setFreeGetCoinCount(-1);
    EXPECT_THAT((std::array{data.getCurDayPlaySongNum(), data.getDailyRewardNum(), data.getFreeGetCoinCount()}),
                testing::Each(0));
}

TEST_F(Day, AnIndexOutOfRangeReadsAsTheDefaultAndWritesNothing)
{
    GameData& data = launch();
    // The values written differ from the defaults read back below, so a write that got through
    // would show.
    data.setDailyPopSign(true, 10);
    data.setHalloweenTask(-1, 5);
    data.setChristmasReward(false, 15);
    EXPECT_FALSE(data.getDailyPopSign(10));
    EXPECT_EQ(data.getHalloweenTask(-1), 0);
    EXPECT_TRUE(data.getChristmasReward(15));
    EXPECT_EQ(data.getNoteRaceFromIndex(5).name, "temp");
    for (const char* name : {"mDailyPopSign_10", "mHalloweenTask_-1", "mChristmasReward_15"})
        EXPECT_FALSE(store().contains(name)) << name;
}

TEST_F(Day, TheReminderComesAMinuteAfterNoonOrSeven)
{
    GameData& data = launch();
    // Seconds from noon, then the expected delay. At 11:58 the reminder is due at 12:01, 180
    // seconds on. At 11:59:30 it goes to 12:01 tomorrow, a day and 90 seconds. At noon it is due
    // at 19:01, and at 19:00 at 12:01 the next day, 17 hours and a minute away.
    const std::pair<int, int> secondsFromNoonAndDelay[] = {
        {-120, 180}, {-30, day + 90}, {0, 7 * hour + 60}, {7 * hour, 17 * hour + 60}};
    for (const auto& [offset, delay] : secondsFromNoonAndDelay) {
        now = noon + offset;
        data.onSendAndroidMassageTime();
        // takeCalls empties the record, so each round sees only the call it caused.
        EXPECT_THAT(takeCalls("addNoticfy"), ElementsAre(std::to_string(delay))) << offset;
    }
}

} // namespace
} // namespace kestrune
