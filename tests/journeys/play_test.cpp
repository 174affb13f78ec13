#include "engine/io/files.h"
#include "game/app/home_scene.h"
#include "game/play/block_layer.h"
#include "game/play/game_scene.h"
#include "game/result/game_over_dialog.h"
#include "game/result/game_relive_dialog_new.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

namespace kestrune {
namespace {

int fullScore(int songId)
{
    for (const SongModel* song : SongManger::getInstance()->getSongList())
        if (song->getID() == songId) return song->getFullScore();
    return -1;
}

void notFirstLaunch(const Installation& app)
{
    app.withStore([](KeyValueStore& saved) { saved.setBool("save_game_FirstGame", false); });
}

TEST(PlayJourney, AFirstLaunchPlaysTheGuideSongToTheResultAndThenGoesHome)
{
    Installation app;
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("GameScene", 30));
        EXPECT_EQ(game.find<GameScene>()->getMaxLife(), 5);
        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        EXPECT_EQ(played.missed, 0);
        EXPECT_EQ(played.great + played.cool, 0);
        EXPECT_EQ(played.score, fullScore(gameData().getGuideSongId()));
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        EXPECT_FALSE(gameData().getIsFirstGame());
        game.wait(3); // the buttons slide in
        EXPECT_TRUE(game.tap("mBackHomeBtn"));
        EXPECT_TRUE(game.until("HomeScene", 10));
    });
}

TEST(PlayJourney, ALostSongIsRevivedAndPlaysOnPerfectly)
{
    Installation app;
    notFirstLaunch(app);
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        ASSERT_EQ(startSong(game, 1001), "");
        EXPECT_EQ(game.find<GameScene>()->getMaxLife(), 1);
        EXPECT_NE(autoplay(game, 0, 20).error, ""); // plays for 20 s, then lets a row go by
        ASSERT_TRUE(game.until("GameReliveDialogNew", 10));
        game.tap(windowSize().at(0.375f, 0.35f)); // the key: a video, then the relive start row
        ASSERT_TRUE(game.untilGone("GameReliveDialogNew", 10));
        const AutoplayResult rest = autoplay(game);
        ASSERT_EQ(rest.error, "");
        EXPECT_EQ(rest.missed, 0);
        EXPECT_GT(rest.perfect, 0);
        EXPECT_EQ(rest.great + rest.cool, 0);
        EXPECT_EQ(game.find<GameScene>()->getReliveCount(), 1);
        EXPECT_EQ(gameData().getAllRelive(), 1);
        EXPECT_TRUE(game.until("GameOverDialog", 10));
    });
}

struct PerfectCase {
    int songId;
    int fps;
};

class AutoplayEverySong : public testing::TestWithParam<PerfectCase> {};

TEST_P(AutoplayEverySong, ClearsWithEveryTilePerfectAndTheFullScore)
{
    Installation app;
    app.options.fps = GetParam().fps;
    notFirstLaunch(app);
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        const int id = GetParam().songId;
        ASSERT_EQ(startSong(game, id), "");
        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        EXPECT_TRUE(game.find<GameOverDialog>());
        EXPECT_EQ(played.missed, 0);
        EXPECT_EQ(played.great + played.cool, 0);
        EXPECT_EQ(played.score, fullScore(id));
    });
}

// Classic charts (10090, 1001, 1003, and 1002, a download with snow tiles) and new-format ones (1004, 1007, 1310, a
// download).
INSTANTIATE_TEST_SUITE_P(, AutoplayEverySong,
                         testing::Values(PerfectCase{10090, 144}, PerfectCase{1001, 30}, PerfectCase{1003, 60},
                                         PerfectCase{1002, 30}, PerfectCase{1004, 144}, PerfectCase{1007, 60},
                                         PerfectCase{1310, 60}),
                         [](const auto& info) {
                             return std::to_string(info.param.songId) + "_at_" + std::to_string(info.param.fps);
                         });

TEST(PlayJourney, LateTouchesGradeGreatThenCool)
{
    Installation app;
    notFirstLaunch(app);
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        ASSERT_EQ(startSong(game, 1001), "");
        // The perfect window is a quarter of a row each way, the great one three eighths.
        const float row = gameData().getBlockUnitHeight() / gameData().getBlockMoveSpeed();
        const AutoplayResult late = autoplay(game, 1000 * 0.3 * row);
        EXPECT_GT(late.great, 0);
        EXPECT_EQ(late.perfect + late.cool, 0);
    });
}

} // namespace
} // namespace kestrune
