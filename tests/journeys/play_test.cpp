/*
 * Plays songs in the real game scene, mostly by autoplay and in places by single taps, and checks
 * grades, score, hearts and the screens that follow. Each test has an installation of its own: two
 * start on a first launch, where the guide song opens by itself, and the others reach their song
 * from the home scene. An autoplay result with an empty error means that the song was played to
 * its end; a run that is given a time limit comes back with an error while rows are left. Zero
 * misses are often paired with a minimum of hits or the full score, so that a run that played
 * nothing can't pass.
 */
#include "engine/graphics/texture.h"
#include "engine/io/files.h"
#include "game/app/home_scene.h"
#include "game/home/backdrop.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/game_scene.h"
#include "game/result/game_over_dialog.h"
#include "game/result/game_relive_dialog_new.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <thread>

namespace kestrune {
namespace {

// An id that is not in the list gives -1, which doesn't match even a score of zero, so the
// comparison fails.
int fullScore(int songId)
{
    for (const SongModel* song : SongManger::getInstance()->getSongList())
        if (song->getID() == songId) return song->getFullScore();
    return -1;
}

/// Runs frames until the picture is in the cache, for a few seconds of real time at most: pictures are decoded ahead
/// on threads that keep real time, where the game's clock may run faster.
/// Launched once before: from the home, song 1001 starts, and `play` goes on from there.
void inSongFromHome(const std::function<void(Driver&)>& play)
{
    Installation app;
    app.playedBefore();
    app.launch([&](Driver& game) {
        // A failed ASSERT leaves only this lambda, so `play` is called only when the song has
        // started.
        ASSERT_TRUE(game.until("HomeScene", 30));
        ASSERT_EQ(startSong(game, 1001), "");
        play(game);
    });
}

bool untilDecodedAhead(Driver& game, const std::string& picture)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Each round runs one game frame and then gives the decoding threads a millisecond of real
    // time.
    while (!textures::isLoaded(picture) && std::chrono::steady_clock::now() < giveUp) {
        game.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, since the picture may have arrived during the last round before the
    // deadline.
    return textures::isLoaded(picture);
}

TEST(PlayJourney, AFirstLaunchPlaysTheGuideSongToTheResultAndThenGoesHome)
{
    Installation app;
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("GameScene", 30));
        // The first game has five hearts; the later games in these tests have one.
        EXPECT_EQ(game.find<GameScene>()->getMaxLife(), 5);
        EXPECT_TRUE(untilDecodedAhead(game, "gameOver/H_js_bg.jpg")) << "for the song's end, which must not wait";
        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        // With no miss and nothing below perfect, the score has to be the song's full one.
        EXPECT_EQ(played.missed, 0);
        EXPECT_EQ(played.great + played.cool, 0);
        EXPECT_EQ(played.score, fullScore(gameData().getGuideSongId()));
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        EXPECT_FALSE(gameData().getIsFirstGame());
        game.wait(3); // the buttons slide in
        // The home's backdrop goes with the current skin, so its name is built from the index.
        EXPECT_TRUE(untilDecodedAhead(game, homeSkinPicture(gameData().getCurSceneIndex(), "sy_bg_1.png")))
            << "for the way home";
        EXPECT_TRUE(game.tap("mBackHomeBtn"));
        EXPECT_TRUE(game.until("HomeScene", 10));
    });
}

/// The first unplayed tile of the field that carries the guide's hand.
BlockNode* guidedTile(const BlockLayer& field)
{
    for (BlockRow* row : field.getRows())
        for (BlockNode* tile : row->getNotPlayedBlockTitles())
            if (tile->getChildByName("loading/hand_L.png")) return tile;
    // Null is an ordinary answer: the first-game test asks again and again until a tile carries
    // the hand.
    return nullptr;
}

TEST(PlayJourney, TheFirstGameForgivesAMissUntilTheTileIsTouchedThenMissesCostHearts)
{
    Installation app;
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("GameScene", 30));
        const GameScene& scene = *game.find<GameScene>();
        const BlockLayer& field = *scene.getBlockLayer();
        const BlockNode* start = guidedTile(field);
        ASSERT_NE(start, nullptr) << "the start tile shows the hand";
        // A dialog opened by the back key would leave the scene's name as it is but change the
        // number of texts.
        const std::size_t shown = game.texts().size();
        game.back();
        game.wait(0.5);
        EXPECT_EQ(game.scene(), "GameScene") << "the back key does nothing in play";
        EXPECT_EQ(game.texts().size(), shown);
        game.tap(start->toWorld({0, 100}));

        BlockNode* forgiven = nullptr;
        // The start tile has been played by now and no longer counts, so a hand found here is on a
        // later tile, the one that was missed.
        ASSERT_TRUE(game.until([&] { return (forgiven = guidedTile(field)) != nullptr; }, 10));
        // A running field would carry the tile down within the three seconds, so the same height
        // afterwards means that the field stands still.
        const float waitsAt = forgiven->getWorldBox().origin.y;
        game.wait(3);
        EXPECT_FLOAT_EQ(forgiven->getWorldBox().origin.y, waitsAt) << "the song waits for the tile";
        EXPECT_FALSE(field.isRunning());
        EXPECT_EQ(scene.getLostLife(), 0);
        game.tap(forgiven->toWorld({0, 100}));
        EXPECT_TRUE(forgiven->getIsPlayed());
        EXPECT_TRUE(field.isRunning());

        // The next short tile that goes by untouched is not forgiven.
        EXPECT_TRUE(game.until([&] { return scene.getLostLife() == 1; }, 10));
        // One heart of five is gone, so the song goes on; with a single heart it would have been
        // lost.
        EXPECT_TRUE(field.isRunning());
    });
}

/// Plays 1001 (53 s of rows, one heart) for `seconds`, lets a row go by, takes the revive and plays on.
AutoplayResult reviveAfter(Driver& game, double seconds)
{
    // Failures come back as a result with only the error filled in, for the caller to check before
    // it reads the counts.
    if (startSong(game, 1001) != "") return {.error = "1001 did not start"};
    EXPECT_EQ(game.find<GameScene>()->getMaxLife(), 1);
    // The error is expected here: the time limit ends the run in the middle of the song. From then
    // on nobody touches, and with one heart the first row that goes by brings the revive offer.
    EXPECT_NE(autoplay(game, 0, seconds).error, ""); // plays, then lets a row go by
    if (!game.until("GameReliveDialogNew", 10)) return {.error = "no revive offer"};
    game.tap(windowSize().at(0.375f, 0.35f)); // the key: a video, then the relive start row
    if (!game.untilGone("GameReliveDialogNew", 10)) return {.error = "the revive offer stayed"};
    // A new run, begun after the revive, so the row lost on purpose is not among its misses.
    return autoplay(game);
}

TEST(PlayJourney, ALostSongIsRevivedLateAndPlaysOnPerfectly)
{
    Installation app;
    app.playedBefore();
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        // Autoplay touches as the music is heard: music sought off the rows would make these late.
        const AutoplayResult rest = reviveAfter(game, 45);
        ASSERT_EQ(rest.error, "");
        EXPECT_EQ(rest.missed, 0);
        // About 8 of the 53 seconds of rows are left after 45, enough for ten tiles; fewer would
        // mean that the song was cut short.
        EXPECT_GE(rest.perfect, 10);
        EXPECT_EQ(rest.great + rest.cool, 0);
        // The scene and the game data each keep a count of revives, and both must have moved.
        EXPECT_EQ(game.find<GameScene>()->getReliveCount(), 1);
        EXPECT_EQ(gameData().getAllRelive(), 1);
        EXPECT_TRUE(game.until("GameOverDialog", 10));
    });
}

TEST(PlayJourney, AutoplayInPiecesHoldsAcrossThemAndScoresInFull)
{
    inSongFromHome([](Driver& game) {
        // Starts with an error so that the loop is entered; the first piece without one has
        // reached the song's end. The limit of 300 keeps a song that never ends from hanging the
        // test.
        AutoplayResult piece{.error = "not played"};
        for (int second = 0; second < 300 && !piece.error.empty(); ++second) {
            piece = autoplay(game, 0, 1);
            ASSERT_EQ(piece.missed, 0) << second;
        }
        EXPECT_EQ(piece.error, "");
        // The score is the whole song's, not the last second's, so a long tile dropped between two
        // pieces would show here.
        EXPECT_EQ(piece.score, fullScore(1001));
    });
}

TEST(PlayJourney, ACoinTappedInTheBonusStageIsCounted)
{
    inSongFromHome([](Driver& game) {
        const BlockLayer& field = *game.find<GameScene>()->getBlockLayer();
        // Played a second at a time, because one unbroken run would go on to the result and leave
        // no bonus stage to tap in.
        for (int second = 0; second < 300 && field.getGameMode() == EGAME_MODE::Normal; ++second)
            ASSERT_EQ(autoplay(game, 0, 1).missed, 0);
        // The loop also ends after 300 rounds, so the stage is checked before any coin is looked
        // for.
        ASSERT_EQ(field.getGameMode(), EGAME_MODE::Cleared);

        // Tap each coin as it comes into the lower half of the screen.
        const float lower = windowSize().height / 2;
        int tapped = 0;
        // The condition does the tapping: each time it is asked, it taps the coins whose lower
        // edge is between the bottom and the middle of the screen, 0 to 640 in a window 1280 high.
        // It holds once three taps have landed.
        ASSERT_TRUE(game.until(
            [&] {
                for (Node* coin : game.findAll("goldSpNewTouch"))
                    if (const Rect box = coin->getWorldBox(); box.origin.y > 0 && box.origin.y < lower)
                        tapped += game.tap(coin) ? 1 : 0;
                return tapped >= 3;
            },
            20));
        EXPECT_TRUE(game.until([&] { return field.getGoldCount() >= 3; }, 2));
        // Takes the count as it is now, which may be above three.
        EXPECT_TRUE(game.shows(fmt::format("+{}", field.getGoldCount())));
        EXPECT_TRUE(game.until("GameOverDialog", 30));
    });
}

TEST(PlayJourney, AReplayStartsTheSongAgainInTheSameSceneWithItsMarksOverTheBar)
{
    inSongFromHome([](Driver& game) {
        const GameScene* scene = game.find<GameScene>();
        const BlockLayer& field = *scene->getBlockLayer();
        // This one touch starts the song. Nothing is touched after it, so the only heart goes with
        // the next row.
        game.tap(field.getRows().front()->getBlockTitles()->toWorld({0, 100}));
        ASSERT_TRUE(game.until("GameOverDialog", 30)) << "lost at the first row";
        game.wait(3); // the buttons slide in
        ASSERT_TRUE(game.tap("mReliveGameBtn"));
        ASSERT_TRUE(game.untilGone("GameOverDialog", 5));
        game.wait(1);
        // The same address: the replay resets the scene and doesn't build another.
        EXPECT_EQ(game.find<GameScene>(), scene);
        EXPECT_EQ(std::tuple(scene->getScore(), scene->getMaxLife(), scene->getLostLife()), std::tuple(0, 1, 0));
        const std::vector<Node*> frontFirst = game.findAll();
        // The place in a list that runs from front to back, so a smaller number is nearer the
        // viewer: a mark at 4 lies over a bar at 9. A mark that isn't found gets the list's size,
        // which is never the smaller one, and fails.
        const auto at = [&](std::string_view name) {
            return std::ranges::find(frontFirst, game.find(name)) - frontFirst.begin();
        };
        for (const char* mark : {"mStarDian1", "mStarDian2", "mStar1"})
            EXPECT_LT(at(mark), at(GameScene::progressName)) << mark;
    });
}

TEST(PlayJourney, AReplayLetsGoOfWhatTheLastResultWasPreparedForAndPreparesItsOwn)
{
    inSongFromHome([](Driver& game) {
        const std::string smallChest = "eggReward/plist/fhj_baoxiang_dakai_tong0.png";
        const std::string middleChest = "eggReward/plist/fhj_baoxiang_dakai_ying0.png";
        EXPECT_TRUE(untilDecodedAhead(game, smallChest)) << "for the song's end";
        const BlockLayer& field = *game.find<GameScene>()->getBlockLayer();
        game.tap(field.getRows().front()->getBlockTitles()->toWorld({0, 100}));
        ASSERT_TRUE(game.until("GameOverDialog", 30)) << "lost at the first row";
        game.wait(3);               // the buttons slide in
        // Has to come before the replay is tapped, since the replay prepares the pictures for its
        // own end.
        gameData().setNoteIndex(2); // the small chest has been opened: a middle one comes next
        ASSERT_TRUE(game.tap("mReliveGameBtn"));
        ASSERT_TRUE(game.untilGone("GameOverDialog", 5));
        EXPECT_TRUE(untilDecodedAhead(game, middleChest)) << "for this song's end";
        game.wait(1);
        // Looked at only after the middle chest has come and a second has passed, which leaves the
        // replay time to let go of the old picture.
        EXPECT_FALSE(textures::isLoaded(smallChest)) << "round after round, each kind of chest would stay";
    });
}

TEST(PlayJourney, APhonesSeekFactorLeavesTheMusicBehindTheRowsAfterALateRevive)
{
    Installation app;
    // A seek to 45 s lands at 45 * 0.9984 = 44.928 s, which is 0.072 s short.
    app.options.settings = {"remote_play_seek_factor=0.9984"};
    app.playedBefore();
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        const AutoplayResult rest = reviveAfter(game, 45);
        ASSERT_EQ(rest.error, "");
        // The counterpart of the perfect revive above: it shows that autoplay's grades do notice
        // music that is off the rows.
        EXPECT_GT(rest.great + rest.cool, 0) << "72 ms behind at 45 s";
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
    // Set before the launch, as the frame rate is one of the options the game starts with.
    app.options.fps = GetParam().fps;
    app.playedBefore();
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        const int id = GetParam().songId;
        ASSERT_EQ(startSong(game, id), "");
        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        // Found without waiting: the result has to be there by the time autoplay returns.
        EXPECT_TRUE(game.find<GameOverDialog>());
        EXPECT_EQ(played.missed, 0);
        EXPECT_EQ(played.great + played.cool, 0);
        EXPECT_EQ(played.score, fullScore(id));
    });
}

// A few of each sort; bench/ plays every song at every rate. Classic charts: 10090, 1001, 1003, 1002 and 1124 (snow
// tiles, downloads), 1029 (the densest). New-format ones: 1004, 1007, 1023 (sideways tiles), 1310 (a download).
INSTANTIATE_TEST_SUITE_P(, AutoplayEverySong,
                         testing::Values(PerfectCase{10090, 144}, PerfectCase{1001, 30}, PerfectCase{1003, 60},
                                         PerfectCase{1002, 30}, PerfectCase{1124, 30}, PerfectCase{1029, 144},
                                         PerfectCase{1004, 144}, PerfectCase{1007, 30}, PerfectCase{1023, 30},
                                         PerfectCase{1310, 60}),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores:
                             // song 1001 at 30 frames becomes 1001_at_30.
                             return std::to_string(info.param.songId) + "_at_" + std::to_string(info.param.fps);
                         });

TEST(PlayJourney, LateTouchesGradeGreatThenCoolWhereTheWindowsSay)
{
    Installation app;
    app.playedBefore();
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        // The perfect window reaches a quarter of a row past the line, the great one three eighths. Each lateness
        // stays more than half a frame clear of an edge, since a touch lands in the frame nearest its moment.
        const struct {
            // With the edges at 0.25 and 0.375 of a row, 0.125 is the middle of the perfect
            // window's late half, 0.3125 the middle of the great one, and 0.5 lies past both.
            float rows;
            int AutoplayResult::*grade;
        } cases[] = {
            {0.125f, &AutoplayResult::perfect}, {0.3125f, &AutoplayResult::great}, {0.5f, &AutoplayResult::cool}};
        for (const auto& [rows, grade] : cases) {
            ASSERT_EQ(startSong(game, 1001), "");
            // The seconds a row takes to pass: 300 units at 1200 a second take 0.25 s, and a
            // lateness of 0.3125 rows is then 78.125 ms.
            const double row = gameData().getBlockUnitHeight() / gameData().getBlockMoveSpeed();
            const AutoplayResult late = autoplay(game, 1000 * rows * row);
            ASSERT_EQ(late.error, "") << rows;
            EXPECT_EQ(late.missed, 0) << rows;
            EXPECT_GT(late.*grade, 50) << rows;
            // The three grades add up to the expected one alone, so the other two are zero.
            EXPECT_EQ(late.perfect + late.great + late.cool, late.*grade) << rows;
        }
    });
}

} // namespace
} // namespace kestrune
