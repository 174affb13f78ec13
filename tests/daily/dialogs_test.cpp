/*
 * Plays the daily dialogs through a driver in an empty scene: opens a screen by name, taps
 * pictures and nodes, finishes or cancels videos, and compares what was paid with what should have
 * been. The shared state is the stored balance behind gain(), which moves on with each call. A
 * check therefore covers just what was paid since the previous call, and adding or dropping a call
 * changes what the next one sees.
 */
#include "engine/audio/mixer.h"
#include "engine/io/files.h"
#include "engine/text/text_pictures.h"
#include "game/daily/give_song_dialog.h"
#include "game/daily/reward_manager.h"
#include "game/daily/turntable_dialog.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

using Gain = std::pair<int, int>; // coins, diamonds

class Daily : public testing::Test {
protected:
    void open(const std::string& screen) { ASSERT_EQ(openScreen(game, screen), ""); }
    /// Since the last time of asking, once the fly-ins have landed.
    Gain gain()
    {
        game.untilGone("CollectRewardDialog");
        // The exchange stores the new totals and hands back the old ones: from {100, 1} to {300,
        // 3} the gain is {200, 2}, and asking again at once gives {0, 0}.
        const Gain before = std::exchange(balance, {gameData().getGlodNum(), gameData().getDiamondNum()});
        return {balance.first - before.first, balance.second - before.second};
    }

    // Declared before balance, so that the driver stands when the starting coins and diamonds are
    // read.
    Driver game{{.emptyScene = true}};
    Gain balance{gameData().getGlodNum(), gameData().getDiamondNum()};
};

TEST_F(Daily, ASpinBegunDuringThePopInCannotBeClosedHalfWay)
{
    open("TurntableDialog");
    game.wait(0.1);
    game.tap("turntableDialog/button.png");
    // The prize is already counted here, while the dialog is still open; the last check shows that
    // nothing is added when it closes.
    EXPECT_NE(gain(), Gain());
    game.wait(1);
    game.tap("dialog/zsgm_bt_3.png");
    game.tap(Vec2{5, 5});
    EXPECT_NE(game.find("TurntableDialog"), nullptr);
    // The longest spin takes about 7.4 seconds with its blinking, so 15 leave room to spare.
    EXPECT_TRUE(game.untilGone("TurntableDialog", 15));
    EXPECT_TRUE(gameData().getTurntableDailyFree());
    EXPECT_EQ(gain(), Gain());
}

// The wheel opens in the frame that closes the sign-in, which draws the whole home uncovered: its labels are laid out
// and painted ahead by its prepare hook, at the window's scale, which they reach as the pop-in grows. Its first
// frame, at a hundredth of that, paints them small.
TEST_F(Daily, TheWheelsLabelsArePaintedAheadForThePopInToGrowInto)
{
    TurntableDialog::preparePictures(*runningScene());
    game.wait(1);
    TurntableDialog::open();
    game.frame();
    game.picture(); // a painted text is kept once it is drawn
    // A text painted again at another scale would add a picture, so the count after the first
    // drawn frame must still hold once the pop-in is over.
    const std::size_t first = TextPictures::shared().getCount();
    game.wait(0.5);
    game.picture();
    EXPECT_EQ(TextPictures::shared().getCount(), first) << "painted again as the pop-in grew";
    EXPECT_EQ(game.texts().size(), 11u) << "the title, eight amounts, the words and the count";
}

TEST_F(Daily, TheVideoWheelSpendsASpinOnlyForAWatchedVideo)
{
    // With a single spin left, the cancelled video must leave it for the second tap, and the third
    // tap, after the paid spin, gets a text instead of a video.
    gameData().setPlayAdGetTurntableCount(1);
    open("TurntableVideoDialog");
    game.tap("turntableDialog/btn_red.png");
    ASSERT_TRUE(cancelVideo(game));
    EXPECT_EQ(gain(), Gain());
    game.tap("turntableDialog/btn_red.png");
    ASSERT_TRUE(watchVideoToEnd(game));
    EXPECT_TRUE(game.untilGone("kuang", 15));
    EXPECT_NE(gain(), Gain());
    game.tap("turntableDialog/btn_red.png");
    EXPECT_TRUE(game.shows(getLocalString("Turntable_all")));
}

TEST_F(Daily, TheSignInsFirstBonusVideoPaysFiveHundredAndLaterOnesADraw)
{
    gameData().setDailyRewardNum(0);
    const Gain bonuses[] = {{200, 0}, {0, 5}, {800, 0}, {0, 10}};
    for (int video = 0; video < 2; ++video) {
        open("DailySignDialog");
        game.wait(0.5);
        game.tap("mVideoBtn");
        ASSERT_TRUE(watchVideoToEnd(game));
        EXPECT_TRUE(game.untilGone("DailySignDialog"));
        const Gain paid = gain();
        // The payment must match exactly one of the four draws or the fixed 500. As 500 is not
        // among the draws, the next check can tell the first video from the later one.
        EXPECT_EQ(std::ranges::count(bonuses, paid) + (paid == Gain(500, 0)), 1) << video;
        EXPECT_EQ(paid == Gain(500, 0), video == 0);
        EXPECT_EQ(gameData().getDailyRewardVideoNum(), 0);
        // The watched video has brought the count to 0; it is raised again so that the second pass
        // has a video to watch.
        gameData().setDailyRewardVideoNum(1);
    }
}

TEST_F(Daily, AGiftBoxSurvivesARefusedAndACancelledVideoAndThenPaysThreefold)
{
    open("BannersLiheDialog");
    // Opening the box pays this much by itself; the watched video adds {200, 2}, which makes {300,
    // 3}, three times the gift.
    EXPECT_EQ(gain(), Gain(100, 1));
    game.wait(1);
    game.tap("mAdGetDoubleMoneyBtn");
    ASSERT_TRUE(cancelVideo(game));

    // While the cover is up the video is refused, and the button has to work again after that.
    gameData().addVideoMc();
    game.find<MySprite>()->activate(); // the guard's cover is in the way of a real tap
    gameData().removeVideoMc();
    game.tap("mAdGetDoubleMoneyBtn");
    ASSERT_TRUE(watchVideoToEnd(game));
    EXPECT_EQ(gain(), Gain(200, 2));
}

TEST_F(Daily, AFreeSongIsSavedUnlessThereIsNone)
{
    GiveSongDialog::open();
    // Neither call leaves a dialog on the screen, but they differ in the store: this one writes a
    // record, the one without a song must not write one for 0.
    GiveSongDialog::open(77777);
    game.frame();
    EXPECT_EQ(game.find("GiveSongDialog"), nullptr);
    EXPECT_FALSE(store().contains("song_record_0"));
    EXPECT_TRUE(store().contains("song_record_77777"));
}

TEST_F(Daily, AFreeSongsPreviewPlaysThoughItsMusicIsMissing)
{
    open("GiveSongDialog");
    ASSERT_TRUE(gameData().IsNeedDownLoad(1005, false));
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(1005)->getIsUnLock());
    for (const bool playing : {true, false, true}) {
        // The second picture is tapped only when the tap on the first fails. Each round is one
        // tap, which turns the preview on, off and on again.
        game.tap("recomendSong/cd_weibo.png") || game.tap("recomendSong/fengmian.png");
        game.wait(0.5);
        EXPECT_EQ(mixer().isMusicPlaying(), playing);
    }
}

TEST_F(Daily, TheTreasureBoxesGiveOnePickAndOneMoreForAVideo)
{
    open("DailyRewardDialog");
    std::vector<Node*> boxes = game.findAll("Gold");
    const auto prizesOf = [&](std::string_view kind) {
        std::vector<int> amounts;
        // A node's tag holds its prize; the amounts are sorted so that the places of the boxes do
        // not matter.
        std::ranges::transform(game.findAll(kind), std::back_inserter(amounts), &Node::getTag);
        std::ranges::sort(amounts);
        return amounts;
    };
    ASSERT_EQ(prizesOf("Gold"), (std::vector{50, 70, 100, 100, 150}));
    ASSERT_EQ(prizesOf("Diamond"), (std::vector{1, 5, 5, 10}));
    // Just the sum of the two is fixed before the taps. The first box's share is read once it is
    // open and the remainder is expected from the second: of 50 and 70, 50 paid leaves 70.
    const int prizes = boxes[0]->getTag() + boxes[1]->getTag();
    game.tap(boxes[0]);
    // A second pick before the video must pay nothing, so the next gain is the first box's alone.
    game.tap(boxes[1]);
    game.wait(3);
    EXPECT_EQ(gain(), Gain(boxes[0]->getTag(), 0));
    game.tap("mVideoBtn");
    ASSERT_TRUE(watchVideoToEnd(game));
    const int rest = prizes - boxes[0]->getTag();
    game.tap(boxes[1]);
    EXPECT_TRUE(game.untilGone("DailyRewardDialog"));
    EXPECT_EQ(gain(), Gain(rest, 0));
}

TEST_F(Daily, RewardsByTypeGrantWhatTheyShow)
{
    const RewardManager& rewards = *RewardManager::getInstance();
    rewards.getReward(REWARD_TYPE_G::CoinsAndDiamonds, 30, 2);
    EXPECT_TRUE(game.shows("x30") && game.shows("x2"));
    EXPECT_EQ(gain(), Gain(30, 2));
    // Unlocks songs until the draw answers 0, which means that none is left; the song reward then
    // pays 5 diamonds instead.
    while (rewards.getRandomSong() != 0)
        SongRecordManager::getInstance()->unlockForGood(rewards.getRandomSong());
    rewards.getReward(REWARD_TYPE_G::RandomSong, 99);
    EXPECT_TRUE(game.shows("x5"));
    EXPECT_EQ(gain(), Gain(0, 5));

    // Unlike song 77777, which is saved without a dialog, this skin must leave no record either.
    rewards.getReward(REWARD_TYPE_G::Skin, 6999);
    game.frame();
    EXPECT_EQ(game.find("GiveSkinDialog"), nullptr);
    EXPECT_FALSE(store().contains("scene_record_6999"));

    open("GiveSkinDialog");
    EXPECT_TRUE(SkinRecordManager::getInstance()->getRecord(6002)->getIsUnLock());
    game.tap("recomendSong/button_video.png");
    EXPECT_EQ(gameData().getCurUseSceneSkinId(), 6002);
}

} // namespace
} // namespace kestrune
