/*
 * Follows a rewarded video from watchVideo to the single outcome its callback receives. The answer
 * comes from the desktop host's card or from native callbacks that a test calls itself. Until then
 * touches are held back and the background music is silent, and both are restored with the
 * outcome. Telling the host to have no ads, or to ignore the request to show one, brings the time
 * limits into play. The last test puts the busy masks through their life without any video.
 */
#include "game/platform/watch_video.h"
#include "game/songs/song_manger.h"
#include "tests/platform/platform_fixture.h"

namespace kestrune {
namespace {

using enum VideoOutcome;

class Video : public OnAScreen {
protected:
    bool watch(const std::string& placement = "coin")
    {
        return watchVideo(*screen, placement, "home;coin",
                          [this](VideoOutcome outcome) { outcomes.push_back(outcome); });
    }

    /// The host then shows no card, and answers only when the test does.
    void silenceHost() { game.host().ignore<std::string, std::string>(hostClass::ads, "showRewardedAd"); }

    std::vector<VideoOutcome> outcomes;
};

TEST_F(Video, WatchedToTheEndRewardsOnce)
{
    ASSERT_TRUE(watch());
    // Refused while the first is running, and it must not add an outcome of its own.
    EXPECT_FALSE(watch());
    EXPECT_FALSE(screenTakesTaps());
    EXPECT_EQ(SongManger::getInstance()->getBgMusicVolum(), 0);
    ASSERT_TRUE(watchVideoToEnd(game));
    game.wait(2);

    EXPECT_THAT(outcomes, ElementsAre(Rewarded));
    EXPECT_EQ(gameData().getAllVideo(), 1);
    EXPECT_EQ(SongManger::getInstance()->getBgMusicVolum(), 1);
    EXPECT_TRUE(screenTakesTaps());
    EXPECT_THAT(hostCalls(game),
                IsSupersetOf({"trackSingleEvent(Ad_Reward_Click, method, coin)", "trackEvent(Ad_Reward_Show_Success)",
                              "setIsShowAppOpenAds(false)", "showRewardedAd(coin, home;coin)",
                              "trackEvent(Ad_Reward_Collect_Success)", "setIsShowAppOpenAds(true)"}));
}

TEST_F(Video, CancelledByButtonOrBackKeyGivesNothing)
{
    int backKeys = 0;
    // The layer below listens for keys too. Its count has to stay 0, because the back key that
    // cancels the video must not also reach the screen.
    screen->setKeyListener({.released = [&](Key) { ++backKeys; }});
    watch("");
    ASSERT_TRUE(cancelVideo(game));
    ASSERT_TRUE(watch());
    game.back();
    game.wait(3);

    EXPECT_THAT(outcomes, ElementsAre(NoReward, NoReward));
    EXPECT_EQ(backKeys, 0);
    EXPECT_EQ(gameData().getAllVideo(), 0);
    EXPECT_EQ(SongManger::getInstance()->getBgMusicVolum(), 1);
    EXPECT_THAT(hostCalls(game), IsSupersetOf({"trackSingleEvent(Ad_Reward_Click, method, other)",
                                               "trackEvent(Ad_Reward_Collect_Fail)"}));
}

TEST_F(Video, OneThatNeverLoadsEndsWithAToastAfterFiveSeconds)
{
    game.set("ads=none");
    watch();
    // Just inside the limit of five seconds; the further 0.8 make 5.7 and pass it, with time left
    // for the outcome to arrive.
    game.wait(4.9);
    EXPECT_TRUE(game.find("dialog_progress"));
    EXPECT_THAT(toasts, IsEmpty());
    game.wait(0.8);
    EXPECT_THAT(toasts, ElementsAre(4));
    EXPECT_THAT(outcomes, ElementsAre(NoReward));
    EXPECT_TRUE(screenTakesTaps());

    game.set("ads=rewarded");
    EXPECT_FALSE(game.until("hostVideo", 2)) << "a late load must show nothing";
}

TEST_F(Video, OneThatLoadsInTimeIsShown)
{
    game.set("ads=none");
    watch();
    game.wait(4);
    game.set("ads=rewarded");
    ASSERT_TRUE(watchVideoToEnd(game));
    EXPECT_THAT(outcomes, ElementsAre(Rewarded));
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Video, ReportedAsLoadedButGoneGivesNothing)
{
    game.set("ads=none");
    watch();
    // Claims a load while the host has no ad, so the attempt to show it fails and must end the
    // watch instead of leaving it waiting.
    native::ads::onRewardedAdLoadedFinish();
    game.wait(0.6);
    EXPECT_THAT(outcomes, ElementsAre(NoReward));
    EXPECT_THAT(hostCalls(game), Contains("trackEvent(Ad_Reward_Show_Fail)"));
}

TEST_F(Video, TheFirstReportCounts)
{
    silenceHost();
    using namespace native::ads;
    // Both orders are tried: viewed then cancelled gives Rewarded, cancelled then viewed gives
    // NoReward. The late report is ignored either way, so the two rounds count one video.
    for (const auto& [first, second] : {std::pair{&onRewardedAdViewed, &onRewardedAdCanceled},
                                        std::pair{&onRewardedAdCanceled, &onRewardedAdViewed}}) {
        ASSERT_TRUE(watch());
        first();
        second();
        game.wait(0.6);
    }
    EXPECT_THAT(outcomes, ElementsAre(Rewarded, NoReward));
    EXPECT_EQ(gameData().getAllVideo(), 1);
}

TEST_F(Video, AScreenThatHasGoneHearsNothingAndBlocksNothing)
{
    watch();
    changeScene();
    ASSERT_TRUE(watchVideoToEnd(game)) << "the card outlives the scene";
    EXPECT_THAT(outcomes, IsEmpty());

    screen = addToScene(make<Layer>(), 0);
    game.set("ads=none");
    ASSERT_TRUE(watch());
    // This time the layer goes and the scene stays, while the ad is still awaited. Mask and
    // progress dialog must follow it within 0.6 seconds, long before the five-second limit, or
    // they would go on blocking the scene.
    screen->removeFromParent();
    game.wait(0.6);
    EXPECT_FALSE(game.find("mVideoMcSp") || game.find("dialog_progress"));
    game.set("ads=rewarded");
    EXPECT_FALSE(game.until("hostVideo", 2));
}

TEST_F(Video, OneThatIsNeverAnsweredEndsWhenTheNextBegins)
{
    silenceHost();
    watch();
    // After ten seconds the mask no longer turns a new watch away. The unanswered one is closed
    // with NoReward, and the report that follows belongs to the new one.
    game.wait(10.1);
    ASSERT_TRUE(watch());
    native::ads::onRewardedAdViewed();
    game.wait(0.6);
    EXPECT_THAT(outcomes, ElementsAre(NoReward, Rewarded));
}

using BusyMasks = OnAScreen;

TEST_F(BusyMasks, EachIsFreedByRemovalByExpiryAndWithItsScene)
{
    const std::tuple<bool (GameData::*)(), void (GameData::*)(), const char*> masks[] = {
        {&GameData::addVideoMc, &GameData::removeVideoMc, "mVideoMcSp"},
        {&GameData::addRequestMc, &GameData::removeRequestMc, "mRequestMcSp"},
        {&GameData::addLoginMc, &GameData::removeLoginMc, "mLoginMcSp"},
        {&GameData::addMoneyMc, &GameData::removeMoneyMc, "mMoneyMcSp"}};
    for (const auto& [add, remove, name] : masks) {
        SCOPED_TRACE(name);
        EXPECT_TRUE((gameData().*add)());
        EXPECT_TRUE(game.find(name));
        (gameData().*remove)();
        EXPECT_FALSE(game.find(name));
        EXPECT_TRUE((gameData().*add)());
        // At 9.9 seconds the mask still stands and a second add is refused; at 10.1 it has
        // expired. The refused add therefore does not start the time afresh.
        game.wait(9.9);
        EXPECT_FALSE((gameData().*add)());
        game.wait(0.2);
        EXPECT_TRUE((gameData().*add)());
        changeScene();
        // The mask added just before the change of scene had nearly ten seconds left, so this add
        // can succeed only because the old one went with its scene.
        EXPECT_TRUE((gameData().*add)());
    }
}

} // namespace
} // namespace kestrune
