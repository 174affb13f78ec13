/*
 * Follows what a finished song leaves behind: coins for stars, the record of the song and the
 * prize of the notes chest. Totals are read while the result screen plays and again after a second
 * launch, so a payment that is lost, doubled or not saved shows up as a wrong number. The first
 * and last tests start straight in the guide song, the middle one at the home scene.
 */
#include "game/result/collect_reward_dialog.h"
#include "game/result/egg_reward.h"
#include "game/songs/song_manger.h"
#include "tests/journeys/result_journey.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune {
namespace {

// Three stars pay 3 * 20 = 60 coins.
constexpr int coinsPerStar = 20;

// Looks the song up by its id and gives -1 when the list has no such song, instead of reading past
// the end.
int fullScore(int songId)
{
    const std::vector<SongModel*>& songs = SongManger::getInstance()->getSongList();
    const auto song = std::find_if(songs.begin(), songs.end(), [songId](auto* one) { return one->getID() == songId; });
    return song == songs.end() ? -1 : (*song)->getFullScore();
}

TEST_F(EndOfSong, TheClearedGuideSongShowsThreeStarsAndPaysCoinsThatARelaunchKeeps)
{
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("GameScene", 30));
        ASSERT_EQ(autoplay(game).error, "");
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        const GameOverDialog& result = *game.find<GameOverDialog>();
        EXPECT_EQ(result.getStarCount(), 3);
        EXPECT_EQ(result.getGetGlodCount(), 0); // autoplay leaves the bonus stage's coins
        game.wait(2.5);                         // the stars, then the coins' flight
        for (const char* star : {"star0", "star1", "star3"})
            EXPECT_NE(game.find(star), nullptr) << star;
        EXPECT_EQ(gameData().getGlodNum(), 3 * coinsPerStar);
        EXPECT_EQ(shownCoins(game), std::to_string(3 * coinsPerStar));
    });
    relaunch([](Driver& game) {
        EXPECT_EQ(shownCoins(game), std::to_string(3 * coinsPerStar));
        const int guide = gameData().getGuideSongId();
        EXPECT_EQ(recordOf(guide).getCurStarCount(), 3);
        // Autoplay cleared the song, so the best score has to equal the full score exactly.
        EXPECT_EQ(recordOf(guide).getBestScore(), fullScore(guide));
    });
    // Read from the store itself and not through the game's objects.
    app.withStore([](KeyValueStore& saved) { EXPECT_EQ(saved.getInt("song_times_10090"), 1); });
}

TEST_F(EndOfSong, CoinsInFlightArePaidOnceThoughThePlayerTapsHomeAndLeavesTheApp)
{
    launchAtHome([](Driver& game) {
        const int before = gameData().getGlodNum();
        ASSERT_EQ(startSong(game, 1001), "");
        ASSERT_EQ(autoplay(game).error, "");
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        // Bonus coins are added to those for the stars, so the sum holds whether or not the song
        // gave any.
        const int owed = 3 * coinsPerStar + game.find<GameOverDialog>()->getGetGlodCount();
        ASSERT_TRUE(game.until("CollectRewardDialog", 1));
        game.wait(0.5);
        EXPECT_FALSE(game.tap("mBackHomeBtn")) << "the home button is not in yet";
        game.tap(windowSize().at(0.15f, 0.14f)); // where it will be
        EXPECT_FALSE(game.until("HomeScene", 0.2));
        // The app is left while the coins are still on their way. The total must be right once
        // they have landed and stay the same at home.
        game.background();
        game.wait(1);
        game.foreground();
        EXPECT_TRUE(game.untilGone("CollectRewardDialog", 2));
        EXPECT_EQ(gameData().getGlodNum(), before + owed);
        game.wait(2);
        ASSERT_TRUE(game.tap("mBackHomeBtn"));
        ASSERT_TRUE(game.until("HomeScene", 5));
        game.wait(1);
        EXPECT_EQ(gameData().getGlodNum(), before + owed);
        EXPECT_EQ(shownCoins(game), std::to_string(before + owed));
    });
    // A total of 60 also means that the relaunch did not pay again, which would give 120.
    relaunch([](Driver&) { EXPECT_EQ(gameData().getGlodNum(), 3 * coinsPerStar); });
}

TEST_F(EndOfSong, SongsFillTheNotesChestWhichOpensOnTheResultScreenAndPaysItsPrize)
{
    app.launch([](Driver& game) {
        const GameData& data = gameData();
        ASSERT_TRUE(game.until("GameScene", 30));
        // Replays the song until 400 notes are gathered. The loop is left before the pop-up is
        // closed, so the chest is still open for the check below.
        for (;;) {
            ASSERT_TRUE(playToTheResult(game));
            if (data.getNoteNumber() >= 400) break;
            ASSERT_TRUE(closeDailyPopUp(game));
            ASSERT_TRUE(game.tap("mReliveGameBtn"));
            ASSERT_TRUE(game.untilGone("GameOverDialog", 1));
        }
        ASSERT_NE(game.find<EggReward>(), nullptr);
        ASSERT_TRUE(game.untilGone("CollectRewardDialog", 2));
        // Taken after the coins for the stars have landed, so that the differences below are the
        // prize alone.
        const int coins = data.getGlodNum(), diamonds = data.getDiamondNum();
        game.tap(windowSize().at(0.5f, 0.6f));
        ASSERT_TRUE(game.untilGone("EggReward", 3));
        ASSERT_TRUE(game.untilGone("CollectRewardDialog", 3));
        const std::pair gained{data.getGlodNum() - coins, data.getDiamondNum() - diamonds};
        // The prize is either 50 coins or one diamond, never both.
        EXPECT_THAT(gained, testing::AnyOf(std::pair{50, 0}, std::pair{0, 1}));
        EXPECT_EQ(data.getNoteIndex(), 1);
        // With a history of 400, which the relaunch checks, and 30 notes towards the next chest,
        // the text reads 430/800.
        EXPECT_TRUE(game.shows(fmt::format("{}/800", data.getNoteHistory() + data.getNoteNumber())));
    });
    relaunch([](Driver&) {
        EXPECT_EQ(gameData().getNoteIndex(), 1);
        EXPECT_EQ(gameData().getNoteHistory(), 400);
    });
}

} // namespace
} // namespace kestrune
