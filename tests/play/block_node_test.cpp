/*
 * Plays real tiles with simulated fingers and reads back what they report: the judgement, the
 * start, the score at the end and the note count kept in game data. The fixture's addTile builds a
 * row with one tile, binds callbacks that fill `judged`, `scores` and `started`, and puts the row
 * on the scene. A test then moves fingers, lets frames pass and compares those records. The last
 * test builds a whole field instead, to see touches refused once its game is over.
 */
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"
#include "tools/drive/driver.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

constexpr float unitWidth = 180;
constexpr float unitHeight = 320;
// With the row's foot here, onLane(1, 100) is the point (1 * 180 + 90, 200 + 100) = (270, 300).
constexpr float rowY = 200;

/// Rows standing still on an empty 720 x 1280 scene, with the field's units, and the callbacks a field would bind.
class TileOnScreen : public testing::Test {
protected:
    TileOnScreen()
    {
        // The fixture has no field to set these, so they go into game data before a test builds
        // its first tile.
        data.setBlockUnitWidth(unitWidth);
        data.setBlockUnitHeight(unitHeight);
        data.setBlockMoveSpeed(1280);
    }

    /// A row with one tile in `lane`, the tile `rows` unit rows long.
    BlockNode* addTile(BLOCK_TYPE type, float rows = 1, int lane = 1, CLICK_MOVE_DIR swipe = CLICK_MOVE_DIR::None)
    {
        // The row must be as high as its tile: rows = 3 gives 960 points.
        BlockRow* row = BlockRow::create({720, unitHeight * rows}, type);
        BlockNode* tile = BlockNode::create(rows, type);
        tile->setColIndex(lane);
        row->addBlock(tile, lane);
        row->setPosition({360, rowY});
        if (swipe != CLICK_MOVE_DIR::None) {
            tile->initView();
            tile->setBlockMoveDir(swipe);
        }
        // The judgement is fixed beforehand, so a plain tap scores a perfect's 3 points. A test
        // that wants another one sets it again after addTile.
        tile->setClickType(CLICK_EVENT_TYPE::Perfect);
        tile->setTouchBeganCallback([this](CLICK_EVENT_TYPE type) { judged.push_back(type); });
        tile->setTouchStartCallback([this](BlockNode*) { ++started; });
        tile->setTouchEndCallback([this](BlockNode* ended) { scores.push_back(ended->getScore()); });
        addToScene(row, 1);
        return tile;
    }

    /// The middle of a lane on the screen, `up` points above the row's foot.
    static Vec2 onLane(int lane, float up) { return {lane * unitWidth + unitWidth / 2, rowY + up}; }

    // Declared first, so the driver is up before gameData() is asked for in the next member's
    // initialiser.
    Driver game{{.emptyScene = true}};
    GameData& data = gameData();
    std::vector<CLICK_EVENT_TYPE> judged;
    std::vector<int> scores;
    int started = 0;
};

// A tile's x follows from the lane given to addBlock as (lane - 1) * 180: lane 0 stands at -180,
// lane 1 at 0 and lane 3 at 360.
TEST_F(TileOnScreen, RowsPlaceTilesByLaneAndCountThem)
{
    BlockRow* row = BlockRow::create({720, unitHeight}, BLOCK_TYPE::Normal);
    row->setBlocksCount(1);
    const std::pair<int, float> lanes[] = {{1, 0}, {3, 360}, {0, -180}};
    for (const auto& [lane, x] : lanes) {
        BlockNode* tile = BlockNode::create(1, BLOCK_TYPE::Normal);
        row->addBlock(tile, lane);
        EXPECT_FLOAT_EQ(tile->getPositionX(), x) << lane;
    }
    // addBlock counts on from the number already set: 1 + 3 tiles = 4.
    EXPECT_FLOAT_EQ(row->getBlocksCount(), 4);

    // Rows of these two kinds drop the tile handed to them. With nothing to play they read as
    // played and perfect from the start.
    for (BLOCK_TYPE kind : {BLOCK_TYPE::ReliveStart, BLOCK_TYPE::Uncounted}) {
        BlockRow* empty = BlockRow::create({720, unitHeight}, kind);
        empty->addBlock(BlockNode::create(1, BLOCK_TYPE::Normal), 1);
        EXPECT_EQ(empty->getBlockTitles(), nullptr);
        EXPECT_TRUE(empty->getChildren().empty());
        EXPECT_TRUE(empty->getIsPlayed());
        EXPECT_EQ(empty->getClickType(), CLICK_EVENT_TYPE::Perfect);
    }
}

TEST_F(TileOnScreen, ARowIsJudgedByItsWorstTile)
{
    BlockRow* row = BlockRow::create({720, unitHeight}, BLOCK_TYPE::Double);
    BlockNode* left = BlockNode::create(1, BLOCK_TYPE::Double);
    BlockNode* right = BlockNode::create(1, BLOCK_TYPE::Double);
    row->addBlock(left, 0);
    row->addBlock(right, 2);
    left->setClickType(CLICK_EVENT_TYPE::Perfect);
    right->setClickType(CLICK_EVENT_TYPE::Cool);
    EXPECT_EQ(row->getClickType(), CLICK_EVENT_TYPE::Cool);
    // A type set on the row replaces the worst-of-tiles answer, which was Cool until here.
    row->setClickType(CLICK_EVENT_TYPE::None);
    EXPECT_EQ(row->getClickType(), CLICK_EVENT_TYPE::None);
    left->setIsPlayed(true);
    EXPECT_EQ(row->getNotPlayedBlockTitles(), std::vector<BlockNode*>{right});
    // One of two tiles is played, and a row counts as played only when none is left over.
    EXPECT_FALSE(row->getIsPlayed());
}

TEST_F(TileOnScreen, ATapIsJudgedOnceAndASecondFingerCountsNothing)
{
    // A short tile, and a long one whose hold is still under way when the second finger lands.
    const std::pair<BLOCK_TYPE, float> kinds[] = {{BLOCK_TYPE::Normal, 1}, {BLOCK_TYPE::Long, 3}};
    for (const auto& [kind, rows] : kinds) {
        // Both kinds run in one fixture, so the records and the note count in game data start
        // afresh for the second.
        judged.clear();
        scores.clear();
        started = 0;
        data.setNoteNumberCache(0);
        BlockNode* tile = addTile(kind, rows);
        // A frame passes after each landing, so the tile has dealt with the first finger before
        // the second one comes.
        game.frame();
        game.down(1, onLane(1, 100));
        game.frame();
        game.down(2, onLane(1, 150));
        game.frame();
        game.up(1);
        game.up(2);
        game.frame();
        EXPECT_TRUE(tile->getIsPlayed()) << rows;
        EXPECT_EQ(judged, std::vector{CLICK_EVENT_TYPE::Perfect}) << rows;
        EXPECT_EQ(started, 1) << rows;
        EXPECT_EQ(scores, std::vector{3}) << rows; // the judgement alone: the hold was let go early
        // A short tile counts one note as soon as it is played. The long one was released before
        // its hold completed and counts none.
        EXPECT_EQ(data.getNoteNumberCache(), kind == BLOCK_TYPE::Normal ? 1 : 0) << rows;
        // A played tile ignores a further tap, even from a new finger.
        game.tap(onLane(1, 100));
        EXPECT_EQ(judged.size(), 1u) << rows;
        // The next kind is dealt into the same lane, so this row must be gone or it would lie
        // under the same touches.
        tile->getParent()->removeFromParent();
    }
}

TEST_F(TileOnScreen, NoTileTakesATouchTheFieldRefuses)
{
    // A refused touch must leave no mark on the tile: once the check passes, the same tile still
    // takes a tap.
    BlockNode* tile = addTile(BLOCK_TYPE::Normal);
    bool over = true;
    tile->setTouchCheckCallback([&](Object*) { return !over; });
    game.tap(onLane(1, 100));
    EXPECT_FALSE(tile->getIsPlayed());
    over = false;
    game.tap(onLane(1, 100));
    EXPECT_TRUE(tile->getIsPlayed());
}

TEST_F(TileOnScreen, HitMarginsFollowTheChartFormat)
{
    BlockNode* classic = addTile(BLOCK_TYPE::Normal, 1, 1);
    BlockNode* newFormat = addTile(BLOCK_TYPE::Normal, 1, 3);
    newFormat->setNewSongJosn(true);
    // The taps land 90 + 54 = 144 points left of the lane's centre, 54 outside the edge. That is
    // within the classic margin of 0.35 * 180 = 63. For lane 3 the point is x = 630 - 144 = 486,
    // in the empty lane 2, so nothing else can take it.
    game.tap(onLane(1, 100) - Vec2{unitWidth / 2 + 0.3f * unitWidth, 0});
    game.tap(onLane(3, 100) - Vec2{unitWidth / 2 + 0.3f * unitWidth, 0});
    EXPECT_TRUE(classic->getIsPlayed());
    EXPECT_FALSE(newFormat->getIsPlayed());
}

TEST_F(TileOnScreen, AHeldTileCompletesOnceAndEarnsTheHoldPoints)
{
    BlockNode* tile = addTile(BLOCK_TYPE::Long, 3); // 960 high
    game.frame();
    ASSERT_TRUE(tile->needLongPress());
    game.down(1, onLane(1, 100));
    // The finger stays down, so the report has to come from the hold itself. The bar starts at 100
    // and is complete once past 740 on a tile 960 high; the extra 0.1 s carries it over that
    // margin.
    game.wait(tile->holdSeconds(100) + 0.1);
    // 3 for the judgement and 2 for the hold.
    EXPECT_EQ(scores, std::vector{5}); // perfect, and the hold
    EXPECT_EQ(data.getNoteNumberCache(), 2);
    // Lifting after completion must not report the end a second time.
    game.up(1);
    game.frame();
    EXPECT_EQ(scores.size(), 1u);
}

TEST_F(TileOnScreen, ReleasingAHoldEarlyEarnsTheJudgementAlone)
{
    // A Normal tile three rows long is held as well: released early it counts no note, where a
    // one-row tile counts one.
    BlockNode* tile = addTile(BLOCK_TYPE::Normal, 3);
    tile->setClickType(CLICK_EVENT_TYPE::Cool);
    game.down(1, onLane(1, 100));
    game.wait(0.1);
    game.up(1);
    // Long enough to show that a released hold does not go on to complete and add a second score.
    game.wait(1);
    EXPECT_EQ(scores, std::vector{1});
    EXPECT_EQ(data.getNoteNumberCache(), 0);
}

TEST_F(TileOnScreen, ASwipeTileCountsOnlyTheArrowsWay)
{
    BlockNode* tile = addTile(BLOCK_TYPE::Normal, 1, 1, CLICK_MOVE_DIR::Up);
    // Landing on a swipe tile judges nothing yet; the judgement waits for the move.
    game.down(1, onLane(1, 100));
    game.frame();
    game.move(1, onLane(1, 100) + Vec2{5, 0});
    game.frame();
    EXPECT_TRUE(judged.empty());
    game.up(1); // lifting without the swipe reports nothing
    game.frame();
    EXPECT_TRUE(scores.empty());
    // The failed attempt did not use the tile up, so a new finger may try again.
    game.down(2, onLane(1, 100));
    game.frame();
    // Two points upwards, just over the one point a swipe must exceed. The tile is judged and
    // ended by the move, before the finger lifts.
    game.move(2, onLane(1, 102));
    game.frame();
    EXPECT_EQ(judged.size(), 1u);
    EXPECT_EQ(scores.size(), 1u);
    EXPECT_TRUE(tile->getIsPlayed());
    game.up(2);
    game.frame();
}

TEST_F(TileOnScreen, StartTilesWaitForTheGameAndSkinsToTry)
{
    // Two gates are passed in turn: the game must have been started, and a skin on trial turns the
    // tap into a request for the trial.
    BlockNode* tile = addTile(BLOCK_TYPE::Start);
    data.setIsStartGame(false);
    game.tap(onLane(1, 100));
    EXPECT_FALSE(tile->getIsPlayed());

    data.setIsStartGame(true);
    int trials = 0;
    // Declared after `trials`, which the callback refers to, so it is destroyed first.
    Subscriptions heard;
    heard.on(notice::skinBtnTry, [&] { ++trials; });
    // Sent twice on purpose: a repeated notice must not make one tap ask for two trials.
    notifyInt(notice::updateStartBtn, 2);
    notifyInt(notice::updateStartBtn, 2);
    ASSERT_NE(tile->getChildByName("mStartGameBlockVideo"), nullptr);
    EXPECT_TRUE(tile->getChildByName("mStartGameBlockVideo")->isVisible());
    game.tap(onLane(1, 100));
    EXPECT_EQ(trials, 1);
    EXPECT_FALSE(tile->getIsPlayed());
    // Without a number the same notice plays the tile, and the start callback runs though no
    // finger is down.
    notify(notice::updateStartBtn); // the trial is done: the tile starts the song by itself
    EXPECT_TRUE(tile->getIsPlayed());
    EXPECT_EQ(started, 1);
}

TEST_F(TileOnScreen, ABigTileSpansTwoLanesAndASnowCoverBreaksBeforeItsTile)
{
    BlockNode* big = addTile(BLOCK_TYPE::Big, 1, 1);
    game.tap(onLane(2, 100));
    EXPECT_TRUE(big->getIsPlayed()) << "the lane beside its own";
    EXPECT_EQ(judged.size(), 1u);

    // Lane 3 keeps clear of the big tile, which covers lanes 1 and 2.
    BlockRow* row = BlockRow::create({720, unitHeight}, BLOCK_TYPE::Normal);
    BlockNode* snowy = BlockNode::create(1, BLOCK_TYPE::Normal);
    snowy->setIsSnowBlock(true);
    snowy->setTouchBeganCallback([this](CLICK_EVENT_TYPE type) { judged.push_back(type); });
    row->addBlock(snowy, 3);
    row->setPosition({360, rowY});
    addToScene(row, 1);
    game.tap(onLane(3, 100));
    EXPECT_FALSE(snowy->getIsPlayed()) << "the first touch breaks the snow";
    ASSERT_NE(snowy->getChildByName("breakPar"), nullptr);
    game.tap(onLane(3, 100));
    EXPECT_TRUE(snowy->getIsPlayed());
    // One judgement from the big tile and one from the second tap here; breaking the snow added
    // none.
    EXPECT_EQ(judged.size(), 2u);
}

TEST_F(TileOnScreen, ADiamondIsCollectedWithoutAJudgement)
{
    BlockNode* tile = addTile(BLOCK_TYPE::Diamond);
    game.tap(onLane(1, 100));
    EXPECT_TRUE(tile->getDiamondIsGet());
    EXPECT_TRUE(judged.empty());
    // The start callback still runs, so a listener there hears of diamonds too.
    EXPECT_EQ(started, 1);
}

TEST_F(TileOnScreen, AnObliquePathMustBeFollowed)
{
    // From lane 1: straight, then a turn to the right, slow enough to stray from.
    data.setBlockMoveSpeed(200);
    // Built by hand, because the path's sections are set before the tile joins its row. Lengths
    // {1, 1} are in unit rows and positions {0, 1} in lanes.
    BlockRow* row = BlockRow::create({720, 2 * unitHeight}, BLOCK_TYPE::Oblique);
    BlockNode* tile = BlockNode::create(2, BLOCK_TYPE::Oblique);
    tile->setColIndex(1);
    tile->setBlockObliqueLength({1, 1});
    tile->setBlockObliquePosX({0, 1});
    row->addBlock(tile, 1);
    row->setPosition({360, rowY});
    tile->setTouchBeganCallback([this](CLICK_EVENT_TYPE type) { judged.push_back(type); });
    // Just the number of ends matters here, so a 0 stands for each.
    tile->setTouchEndCallback([this](BlockNode*) { scores.push_back(0); });
    addToScene(row, 1);
    game.frame();
    EXPECT_FLOAT_EQ(tile->getBlockEndPosX(), 0);
    EXPECT_FLOAT_EQ(tile->obliquePathX(unitHeight * 1.5f), unitWidth); // halfway up the turn, between the lanes

    // The point is taken from the tile's own path, so the finger lands on it wherever the tile is
    // drawn.
    const Vec2 foot = tile->toWorld({tile->obliquePathX(10), 10});
    game.down(1, foot);
    game.frame();
    EXPECT_EQ(judged.size(), 1u);
    game.move(1, foot + Vec2{-2 * unitWidth, 0}); // off the path, for longer than half a second
    game.wait(0.7);
    EXPECT_EQ(scores.size(), 1u);
    game.up(1);
    game.frame();
    // Straying has already ended the tile, so lifting reports nothing more.
    EXPECT_EQ(scores.size(), 1u);
}

TEST(TileOnField, NoTileTakesATouchOnceTheFieldIsOver)
{
    Driver game{{.emptyScene = true}};
    GameData& data = gameData();
    data.setIsFirstGame(false); // no forgiven misses
    const int id = data.getGuideSongId();
    // The song has to be current and loaded before the field is created, which deals its rows from
    // it.
    SongRecordManager::getInstance()->setCurPlaySong(SongRecordManager::getInstance()->getRecord(id));
    SongManger::getInstance()->loadSong(id);
    const Size window = windowSize();
    Ref<BlockLayer> field =
        BlockLayer::create(static_cast<int>(window.width), static_cast<int>(window.height), 4, 4, true);
    field->setDeleteLifeCallback([](int) { return false; }); // the first miss is the last
    field->setGameStartCallback([](Object*) {});
    field->setGameOverCallback([](Object*) {});
    runningScene()->addChild(field);
    game.frame();
    // Start tiles ignore taps until this is set.
    data.setIsStartGame(true);
    BlockNode* start = field->getRows().front()->getBlockTitles();
    ASSERT_TRUE(game.tap(start));
    // Nobody taps after the start, so the first tile to pass unplayed ends the game.
    ASSERT_TRUE(game.until([&] { return field->isOver(); }, 30));

    // Looks for an unplayed tile whose foot is on the screen with at least 100 points above it,
    // since the tap below goes 100 above the foot.
    BlockNode* waiting = nullptr;
    for (BlockRow* row : field->getRows())
        for (BlockNode* tile : row->getNotPlayedBlockTitles())
            if (const Rect box = tile->getWorldBox(); box.origin.y > 0 && box.origin.y + 100 < window.height) {
                waiting = tile;
                row->addBlocksListener(); // listening, as a tile that enters does, yet the field is over
            }
    ASSERT_NE(waiting, nullptr);
    game.tap(waiting->toWorld({0, 100}));
    EXPECT_FALSE(waiting->getIsPlayed());
}

} // namespace
} // namespace kestrune
