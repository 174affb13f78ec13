/*
 * Takes finished songs through the result screen and checks what is left after a change of scene,
 * a relaunch and several results in a row. showGuideResult puts the stars and the note count into
 * the game data before it creates the dialog, which takes no arguments and has to find them there.
 */
#include "game/result/collect_reward_dialog.h"
#include "game/result/egg_reward.h"
#include "tests/result/result_fixture.h"

namespace kestrune {
namespace {

/// The result of the guide song, as the play scene hands it over.
GameOverDialog* showGuideResult(int stars, int notes)
{
    SongRecordManager& records = *SongRecordManager::getInstance();
    records.setCurPlaySong(records.getRecord(gameData().getGuideSongId()));
    gameData().setGameOverData(stars, 294, true, false, 0, 0);
    gameData().setNoteNumberCache(notes);
    return addToScene(GameOverDialog::create(), 999);
}

TEST(ResultJourney, AClearedSongsCoinsAndNotesAreKeptThoughTheSceneGoesWhileTheyFly)
{
    // The installation outlives both launches, so the second one reads what the first one saved.
    Installation app;
    app.options.emptyScene = true;
    app.launch([](Driver& game) {
        showGuideResult(3, 120);
        game.wait(1);
        for (const char* star : {"star0", "star1", "star3"})
            EXPECT_NE(game.find(star), nullptr) << star;
        ASSERT_NE(game.find<CollectRewardDialog>(), nullptr);
        // The reward dialog is still up when its scene goes. The three stars must pay their 3 * 20
        // = 60 coins all the same.
        director().replaceScene(make<Scene>());
        game.wait(2);
        EXPECT_EQ(gameData().getGlodNum(), 60);
    });
    app.launch([](Driver&) {
        const GameData& data = gameData();
        EXPECT_EQ(data.getGlodNum(), 60);
        EXPECT_EQ(data.getNoteNumber(), 120);
        EXPECT_EQ(data.getAllOver(), 1);
        EXPECT_EQ(data.getAllPass(), 1);
    });
}

using NotesChestJourney = AfterASong;

TEST_F(NotesChestJourney, SongsFillTheChestWhichOpensOnTheirResultAndShowsTheNextOne)
{
    // Two results of 150 make 300 notes, short of the first chest's 400. The third makes 450, so
    // the chest opens and 50 remain.
    for (int song = 1; song <= 2; ++song) {
        showGuideResult(0, 150);
        leaveTheScene();
    }
    showGuideResult(0, 150);
    ASSERT_TRUE(game.until("EggReward"));
    game.wait(0.5);
    game.tap(windowSize().at(0.9f, 0.1f));
    ASSERT_TRUE(game.untilGone("EggReward"));
    game.wait(2);
    EXPECT_GT(coinsGained() + diamondsGained(), 0);
    EXPECT_EQ(data.getNoteNumber(), 50);
    EXPECT_EQ(data.getNoteIndex(), 1);
    // The 400 notes already spent count along with the 50 left, against 400 + 400 for the first
    // two chests.
    EXPECT_TRUE(game.shows("450/800"));
}

} // namespace
} // namespace kestrune
