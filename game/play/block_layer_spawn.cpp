/*
 * Fills the play field with rows from the classic chart, one note to a call, and with the start
 * rows that stand on the judge line. addFirstBlock has to run before addNextBlock, because it sets
 * mRun.moveSpeed, by which chart rows are placed. mRun.spawnCursor holds the height reached so
 * far, and both rests and rows push it on. Lanes, the speed factor and the effect sign pass
 * between rows through GameData. Tiles report their touches through the callbacks bound here.
 */
#include "engine/core/director.h"
#include "engine/core/random.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/play_field_rules.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

#include <cmath>

// Rows of the start, of a revive, and of classic charts.
namespace kestrune {
namespace {

constexpr int startLane = 1;
constexpr float halloweenShare = 0.3f; ///< of the tiles, before which no Halloween tile comes
constexpr int mostHalloweenTiles = 2;
constexpr float longestHalloweenTile = 1.5f;
constexpr int halloweenOdds = 20;
constexpr int halloweenWinner = 3;

// Only the first letter counts. Other tokens, an empty one included, give a Normal row; "triplet"
// and "e1" are told apart later, in addNextBlock.
BLOCK_TYPE kindOfToken(const std::string& token)
{
    if (token.starts_with('d')) return BLOCK_TYPE::Long;
    if (token.starts_with('b')) return BLOCK_TYPE::Double;
    return BLOCK_TYPE::Normal;
}

} // namespace

void BlockLayer::bindStartTile(BlockNode& tile)
{
    tile.setTouchStartCallback([this](BlockNode* touched) { onBlockTouchStarted(touched); });
    tile.setTouchCheckCallback([this](Object*) { return !mRun.over; });
}

// A chart tile also reports its grade and its end. Start tiles are not given these two callbacks,
// so they bring no grade and no score.
void BlockLayer::bindChartTile(BlockNode& tile)
{
    bindStartTile(tile);
    tile.setTouchBeganCallback([this](CLICK_EVENT_TYPE type) { isTouchBeganPerfect(type); });
    tile.setTouchEndCallback([this](BlockNode* touched) { onBlockTouchEnded(touched); });
}

// False means that the row or the tile could not be made; nothing has then joined the field or
// mRows, and the game is not marked as started.
bool BlockLayer::placeStartRow(int lane)
{
    BlockRow* row = BlockRow::create({mGeometry.width, mGeometry.unitHeight}, BLOCK_TYPE::Start);
    BlockNode* tile = BlockNode::create(BLOCK_TYPE::Start);
    if (!row || !tile) return false;
    row->setBlockRowIndex(mRun.rowIndex);
    row->setPosition({windowSize().width * 0.5f, getJudgeLine()});
    addChild(row);
    row->setBlockRowColIndex(lane);
    tile->setColIndex(lane);
    bindStartTile(*tile);
    const float multiple = mSong.qteMode ? gameData().getIsAddMoved() : 1;
    row->setBlocksFromMultiple(multiple);
    tile->setBlocksFromMultiple(multiple);
    row->addBlock(tile, lane);
    mRows.push_back(row);
    row->setIsCanClickBow(true);
    gameData().setIsStartGame(true);
    return true;
}

bool BlockLayer::addFirstBlock()
{
    GameData& data = gameData();
    mRun.moveSpeed = play_field::moveSpeed(mGeometry.height, mSong.bpm);
    data.setBlockMoveSpeed(mRun.moveSpeed);
    data.setBlockPosX(startLane);
    // Without a start row, rowIndex and spawnCursor stay as they were, and the caller still gets
    // true.
    if (!placeStartRow(startLane)) return true;
    ++mRun.rowIndex;
    mRun.spawnCursor += getJudgeLine();
    return true;
}

// With two or more rows listed, the lower of the first two hands its row number to reliveLane
// along with the drawn lane; otherwise the draw stands. Unlike addFirstBlock this moves neither
// rowIndex nor spawnCursor, so the chart goes on where it was.
bool BlockLayer::addNewStartBlocks()
{
    int lane = randomInt(1, 2);
    if (mRows.size() >= 2) {
        const BlockRow* lower = mRows[1]->getPositionY() < mRows[0]->getPositionY() ? mRows[1] : mRows[0];
        lane = play_field::reliveLane(lower->getBlockRowIndex(), lane);
    }
    placeStartRow(lane);
    return true;
}

// Flips the speed mode at a long row. Both callers read their speeds before this call, so the long
// row keeps the old factor and the new one starts with the row after it.
void BlockLayer::switchSpeedAtLongRow()
{
    mRun.drainWait = true;
    mRun.spawnState = 1;
    mSong.qteMode = !mSong.qteMode;
    gameData().setIsAddMoved(speedFactor(mSong.qteMode));
    gameData().setIsStartQTEModel(mSong.qteMode);
}

// False ends the chart: no note is left, or its length is not above zero. A rest or a row that
// could not be made gives true, so spawning can go on. Rests count in notesConsumed too.
bool BlockLayer::addNextBlock()
{
    ++mRun.notesConsumed;
    SongNoteModel* note = SongManger::getInstance()->nextTile();
    if (!note || note->getLength() <= 0) return false;
    GameData& data = gameData();
    const float before = speedFactor(mSong.qteMode);
    const float tileSpeed = data.getIsAddMoved() + (mEndlessSpeed - 1);
    const std::string& token = note->getNoteStr();
    const BLOCK_TYPE kind = kindOfToken(token);
    if (kind == BLOCK_TYPE::Long) switchSpeedAtLongRow();
    const float length = note->getTileLength();
    if (note->getIsEmpty()) {
        mRun.spawnCursor += mGeometry.unitHeight * length;
        return true;
    }

    // Gains in speed are added, not multiplied: a factor of 1.5 with mEndlessSpeed at 1.2 gives
    // 1.7.
    const float multiple = before + (mEndlessSpeed - 1);
    BlockRow* row = BlockRow::create({mGeometry.width, mGeometry.unitHeight * length}, kind);
    if (!row) return true;
    row->setPlayTime(note->getPlayTime());
    row->setDepth(mRun.depth--);
    if (kind == BLOCK_TYPE::Long) row->setTag(longRowTag);
    data.setIsLongBlock(kind == BLOCK_TYPE::Long);
    addChild(row);
    row->setBlocksCount(length * mEndlessSpeed);
    const float offset = data.getTitleTime() + data.getCurTitleTime();
    row->setPosition({windowSize().width * 0.5f,
                      play_field::spawnY(multiple, mRun.spawnCursor, mGeometry.unitHeight, offset, mRun.moveSpeed)});
    row->setBlocksFromMultiple(multiple);

    const bool snow = token.starts_with("e1");
    // With 205 tiles the share is 0.3 * 205 = 61.5, so notesConsumed must have reached 61. The
    // draw stands last and is made only when the other conditions hold.
    const bool halloween = mHalloweenOn &&
                           mRun.notesConsumed >= static_cast<int>(std::floor(halloweenShare * mSong.tileTotal)) &&
                           kind == BLOCK_TYPE::Normal && mHalloweenNumber <= mostHalloweenTiles &&
                           length <= longestHalloweenTile && randomInt(1, halloweenOdds) == halloweenWinner;
    if (halloween) ++mHalloweenNumber;
    // The snow flag and the Halloween sign have to be set before the tile joins the row, since
    // BlockNode reads them once, while it builds its view.
    const auto makeTile = [&](BLOCK_TYPE tileKind, int lane, bool carriesHalloween) {
        BlockNode* tile = BlockNode::create(note, {}, tileKind);
        if (!tile) return tile;
        data.setBlockPosX(lane);
        tile->setIsSnowBlock(snow);
        tile->setBlocksFromMultiple(multiple);
        tile->setColIndex(lane);
        tile->setAddSpeed(tileSpeed);
        bindChartTile(*tile);
        if (carriesHalloween) tile->setHalloweenSign(1);
        return tile;
    };
    // Later rows are armed by onBlockTouchStarted when an earlier tile is touched. With no row
    // listed there is no such touch, so this row must listen at once.
    const bool firstRow = mRows.empty();
    BlockNode* first = nullptr;
    if (kind == BLOCK_TYPE::Double) {
        const int lane1 = data.getBlockPosX(false);
        first = makeTile(BLOCK_TYPE::Normal, lane1, halloween);
        // The second lane is asked for after makeTile has stored the first one in GameData, so
        // these calls must keep their order.
        const int lane2 = data.getBlockPosX(true);
        BlockNode* second = makeTile(BLOCK_TYPE::Normal, lane2, false);
        if (firstRow) row->addBlocksListener();
        row->setBlockRowColIndex(lane1);
        row->addBlock(first, lane1);
        row->addBlock(second, lane2);
    } else {
        const int lane = token.starts_with("triplet") ? data.getTripletBlockPosX() : data.getBlockPosX(false);
        first = makeTile(kind, lane, halloween);
        if (firstRow) row->addBlocksListener();
        row->setBlockRowColIndex(lane);
        row->addBlock(first, lane);
    }
    // The sign is left by an earlier long row and used up here. It is raised again only further
    // down, or a long row would take its own sign.
    if (data.getEffectSign() && first) {
        first->setEffectSign(true);
        data.setEffectSign(false);
    }
    mRows.push_back(row);
    row->setBlockRowIndex(++mRun.rowIndex);
    ++mRun.rowsSpawned;
    mRun.spawnCursor += mGeometry.unitHeight * length;
    if (kind == BLOCK_TYPE::Long) data.setEffectSign(true);
    return true;
}

} // namespace kestrune
