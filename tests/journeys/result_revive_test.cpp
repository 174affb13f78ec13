/*
 * Plays song 1001 until it is lost and checks each way on from there: a revive by video, a
 * cancelled video, an offer left to run out, and a replay after two failures. Each test launches
 * the app on the fixture's install, and three of them launch it again, two of these to see what
 * was kept. Within a launch the order matters, because the revive offer exists only after a song
 * was started and lost.
 */
#include "game/play/block_layer.h"
#include "game/result/game_add_life.h"
#include "tests/journeys/result_journey.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune {
namespace {

using testing::Contains;

constexpr int songId = 1001;

// Asks for the nodes Life0 to Life4. A heart that is not found and one that is found but hidden
// both count as not shown.
int heartsShown(const Driver& game)
{
    int shown = 0;
    for (int slot = 0; slot < 5; ++slot)
        if (const Node* heart = game.find(fmt::format("Life{}", slot)); heart && heart->isShown()) ++shown;
    return shown;
}

TEST_F(EndOfSong, ALostSongRevivedByAVideoPlaysOnWithOneHeartToItsResult)
{
    launchAtHome([](Driver& game) {
        ASSERT_EQ(startSong(game, songId), "");
        ASSERT_TRUE(loseSong(game));
        tapReviveKey(game);
        ASSERT_TRUE(watchVideoToEnd(game));
        EXPECT_TRUE(game.untilGone("relive", 1));
        const GameScene& scene = *game.find<GameScene>();
        EXPECT_EQ(scene.getMaxLife(), 1);
        game.wait(1); // the heart fades in again
        EXPECT_EQ(heartsShown(game), 1);

        ASSERT_EQ(autoplay(game).error, "");
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        EXPECT_EQ(game.find<GameOverDialog>()->getStarCount(), 3);
        EXPECT_EQ(gameData().getCurReliveCount(), 1);
    });
    relaunch([](Driver&) {
        // Checked in a second launch, so the revive total and the stars must outlast the first
        // one.
        EXPECT_EQ(gameData().getAllRelive(), 1);
        EXPECT_EQ(recordOf(songId).getCurStarCount(), 3);
    });
}

TEST_F(EndOfSong, ACancelledVideoLetsTheCountdownGoOnToTheResult)
{
    launchAtHome([](Driver& game) {
        ASSERT_EQ(startSong(game, songId), "");
        ASSERT_TRUE(loseSong(game));
        game.wait(1);
        tapReviveKey(game);
        // Held weakly because the dialog goes away during this test; the check near the end
        // expects null once the result screen is up.
        const Weak<GameReliveDialogNew> offer = game.find<GameReliveDialogNew>();
        ASSERT_NE(offer.get(), nullptr);
        const float left = offer->getLeftTime();
        game.wait(1.5); // the card stays up, and the offer waits for it
        // Compared exactly, as a countdown that moved at all behind the card would give another
        // value.
        EXPECT_EQ(offer->getLeftTime(), left);

        ASSERT_TRUE(cancelVideo(game)); // and half a second more
        ASSERT_NE(offer.get(), nullptr);
        EXPECT_NEAR(offer->getLeftTime(), left - 0.5f, 0.1f);
        // With 2 seconds left at the tap, half a second passes in cancelVideo and 1.5 remain. The
        // result screen must then not come within 1.3 seconds, but must come within the 0.3 after
        // that.
        EXPECT_FALSE(game.until("GameOverDialog", left - 0.7));
        EXPECT_TRUE(game.until("GameOverDialog", 0.3));
        EXPECT_EQ(offer.get(), nullptr);
        EXPECT_EQ(game.find<GameScene>()->getReliveCount(), 0);
    });
}

TEST_F(EndOfSong, ARefusedReviveEndsAfterThreeSecondsAndKeepsTheBestScore)
{
    launchAtHome([](Driver& game) {
        ASSERT_EQ(startSong(game, songId), "");
        ASSERT_TRUE(loseSong(game));
        const int score = game.find<GameScene>()->getBlockLayer()->getScore();
        // The result is dropped on purpose, so that the list taken after the countdown leaves out
        // the sounds of the song.
        game.effects();
        // The two waits bracket the end of the offer between 2.9 and 3.1 seconds.
        EXPECT_FALSE(game.until("GameOverDialog", 2.9));
        EXPECT_TRUE(game.until("GameOverDialog", 0.2));
        const std::vector<std::string> heard = game.effects();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "sfx/countdown.mp3"), 2);
        EXPECT_THAT(heard, Contains("sfx/countdown_end.mp3"));
        EXPECT_LT(game.find<GameOverDialog>()->getStarCount(), 3);
        EXPECT_EQ(recordOf(songId).getBestScore(), score);
    });
    // The exact score is local to the first launch, so here it is enough that a best score was
    // kept.
    relaunch([](Driver&) { EXPECT_GT(recordOf(songId).getBestScore(), 0); });
}

/// Loses the song, lets the revive offer go, and replays it from the result screen.
bool loseAndReplay(Driver& game)
{
    // Four seconds outlast the countdown of three.
    if (!loseSong(game) || !game.until("GameOverDialog", 4)) return false;
    game.wait(1.5); // the buttons slide in
    return closeDailyPopUp(game) && game.tap("mReliveGameBtn") && game.untilGone("GameOverDialog", 1);
}

TEST_F(EndOfSong, ASongFailedTwiceIsReplayedWithTwoMoreHeartsForAVideo)
{
    launchAtHome([](Driver& game) {
        ASSERT_EQ(startSong(game, songId), "");
        ASSERT_TRUE(loseAndReplay(game));
        // One failure brings no offer of hearts; the second one does.
        EXPECT_EQ(game.find<GameAddLife>(), nullptr);
        ASSERT_TRUE(loseAndReplay(game));
        ASSERT_TRUE(game.until("GameAddLife", 1));
        game.wait(0.3);
        ASSERT_TRUE(game.tap("showSkin1/button_video.png"));
        ASSERT_TRUE(watchVideoToEnd(game));
        EXPECT_EQ(game.find<GameScene>()->getMaxLife(), 3);
        game.wait(1.5); // the new hearts fly to their places
        EXPECT_EQ(heartsShown(game), 3);
    });
    relaunch([](Driver& game) {
        ASSERT_EQ(startSong(game, songId), "");
        ASSERT_TRUE(loseAndReplay(game));
        ASSERT_TRUE(loseAndReplay(game));
        ASSERT_TRUE(game.until("GameAddLife", 1));
        game.wait(0.3);
        ASSERT_TRUE(game.tap("dialog/zsgm_bt_3.png"));
        EXPECT_FALSE(game.until("hostVideo", 1));
        // The offer was closed without a video, so the song keeps its single heart.
        EXPECT_EQ(game.find<GameScene>()->getMaxLife(), 1);
        EXPECT_EQ(heartsShown(game), 1);
    });
}

} // namespace
} // namespace kestrune
