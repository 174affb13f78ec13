/*
 * Checks what the result screen records and pays, and how it behaves when it is removed early,
 * held back by an advertisement or left for the next song. The tests show a result through the
 * fixture, often take it away before its animations can end, and then compare the saved counters.
 * Several show more than one result in a row, because the counters, the first clear and the
 * doubling carry over from one to the next.
 */
#include "game/platform/mobile_ads_library.h"
#include "game/result/egg_reward.h"
#include "game/songs/skins.h"
#include "tests/result/result_fixture.h"

namespace kestrune {
namespace {

using testing::Contains;
using ResultScreen = AfterASong;

TEST_F(ResultScreen, DoubleNotesCountTwiceForThePassAndEndWithTheSong)
{
    data.setNoteDouble(true);
    data.setVANoteDouble(true);
    // The 120 notes count as 240 for the pass but as 120 in the other counters, and showing the
    // result clears both doubling flags.
    showResult(1, 120)->removeFromParent();
    EXPECT_EQ(data.getPassNote(), 240);
    for (const int count : {data.getNoteTotalNumber(), data.getNoteNumber(), data.getNoteNumberWeek(),
                            data.getNoteNumberMonth(), data.getNoteRank()})
        EXPECT_EQ(count, 120);
    EXPECT_FALSE(data.getNoteDouble() || data.getVANoteDouble());

    // This screen stays up: its 10 notes are already in the pass, 240 + 10, while the total still
    // reads 120.
    showResult(1, 10);
    EXPECT_EQ(data.getPassNote(), 250);
    EXPECT_EQ(data.getNoteTotalNumber(), 120);
}

TEST_F(ResultScreen, OnlyThreeStarsEndARunOfFailuresAndUseUpTheFirstClear)
{
    const SongRecordModel& song = *records.getCurPlaySong();
    showResult(0)->removeFromParent();
    EXPECT_THAT(game.effects(), Contains("sfx/faileStar.mp3"));
    // Two stars count as a failure just as none do, so the count is 2 and the reward for the first
    // clear is still to be had.
    showResult(2)->removeFromParent();
    EXPECT_EQ(data.getFailCount(), 2);
    EXPECT_TRUE(song.getFirstGetCoinReword());

    showResult(3);
    EXPECT_EQ(data.getFailCount(), 0);
    EXPECT_FALSE(song.getFirstGetCoinReword());
    EXPECT_EQ(data.getAllPass(), 1);
    EXPECT_EQ(store().getInt("song_times_10090"), 3);
}

TEST_F(ResultScreen, PaysTheBonusAndTwentyCoinsAStarOnceHoweverSoonItGoes)
{
    int results = 0;
    // The screen goes at three moments of its run. Each result must pay 50 + 3 * 20 = 110 coins
    // exactly once, so the gains read 110, 220 and 330.
    for (const double seconds : {0.1, 1.0, 2.5}) {
        showResult(3, 0, 50);
        game.wait(seconds);
        // The score handed over is 99.9; the screen drops the fraction and does not round up to
        // 100.
        EXPECT_EQ(textOf(*game.find("mScore")), "99");
        leaveTheScene();
        EXPECT_EQ(coinsGained(), 110 * ++results) << seconds;
    }
}

TEST_F(ResultScreen, ASkinOnTrialIsTakenBack)
{
    SceneRecordModel& skin = *SkinRecordManager::getInstance()->getRecord(6002);
    // With the trial mark set, the result puts the player back on skin 6001 with picture 1 and
    // clears the mark.
    skin.setTry(1);
    data.setCurUseSceneSkinId(skin.getID(), skin.getSkinId());
    showResult(1);
    EXPECT_EQ(data.getCurUseSceneSkinId(), 6001);
    EXPECT_EQ(data.getCurSkinImgId(), 1);
    EXPECT_EQ(skin.getTry(), 0);
}

TEST_F(ResultScreen, AFullChestOpensAtOnceAndMayOutliveTheScreen)
{
    GameOverDialog* screen = showResult(0, 410);
    game.wait(0.3);
    game.tap(windowCentre());
    // The chest is already opening and has to finish without the screen that showed it. It takes
    // 400 of the 410 notes.
    screen->removeFromParent();
    ASSERT_TRUE(game.untilGone("EggReward"));
    EXPECT_EQ(data.getNoteNumber(), 10);
}

TEST_F(ResultScreen, TheChestsProgressPopsUpOnceADayFromTheSecondResult)
{
    // The first result shows no chest, the second does, and the third stays without one because
    // that day's showing is used up.
    for (const bool due : {false, true, false}) {
        showResult(0);
        EXPECT_EQ(game.find<EggReward>() != nullptr, due);
        leaveTheScene();
    }
}

TEST_F(ResultScreen, LaysOutOnlyAfterTheInterstitialAndSurvivesGoingBeforeIt)
{
    data.setIsFirstGame(false);
    ASSERT_EQ(game.set("ads=all"), "");
    // The interstitial is requested well ahead, so that it is there when the result appears. The
    // result then has its notes counted but no score laid out.
    MobileAdsLibrary::getInstance()->requestFullAds();
    game.wait(11);
    showResult(2, 30);
    game.wait(0.2);
    EXPECT_EQ(game.find("mScore"), nullptr);
    EXPECT_EQ(data.getNoteNumber(), 30);
    leaveTheScene();
    // The result has gone by now, so the closing advertisement must not lay it out or count the
    // song. The 2 * 20 coins were still paid.
    MobileAdsLibrary::getInstance()->onFullAdClosed();
    game.wait(1);
    EXPECT_EQ(data.getAllOver(), 0);
    EXPECT_EQ(coinsGained(), 40);
}

TEST_F(ResultScreen, TheHeartTogglesTheFavourite)
{
    showResult(0);
    for (const bool favourite : {true, false}) {
        game.tap("mCollectionBtn");
        EXPECT_EQ(records.getCurPlaySong()->getIsCollection(), favourite);
        EXPECT_EQ(pictureOf(*game.find("mCollectionBtn")) == "gameOver/js_ic_1.png", favourite);
    }
}

TEST_F(ResultScreen, ALockedNextSongCostsAVideoOnceVipHasEnded)
{
    data.setIsVip(true);
    SongRecordModel* locked = records.getRoundRecord();
    const auto& all = records.getRecords();
    // Searches backwards from the locked song for the nearest entry before it that is a song and
    // not a scene. With that as the current song, the locked one comes next.
    records.setCurPlaySong(*std::find_if(std::ranges::find(all.rbegin(), all.rend(), locked) + 1, all.rend(),
                                         [](const auto* song) { return song->getItemType() == itemType::Song; }));
    showResult(0);
    // VIP is needed while the screen chooses its next song, since a locked one is then allowed. It
    // ends before the tap, so the song now costs a video: cancelling leaves it locked, watching to
    // the end unlocks it.
    data.setIsVip(false);
    game.wait(1);
    game.tap("mNextGameBtn");
    ASSERT_TRUE(cancelVideo(game));
    EXPECT_FALSE(locked->getIsUnLock());
    game.tap("mNextGameBtn");
    ASSERT_TRUE(watchVideoToEnd(game));
    EXPECT_TRUE(locked->getIsUnLock());
    EXPECT_EQ(data.getAllUnlockAD(), 1);
}

} // namespace
} // namespace kestrune
