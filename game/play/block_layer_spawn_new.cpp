/*
 * Turns a new-format chart into rows, taking one block or a pair at a call. addNextBlock_New moves
 * the spawn cursor by the beats since mRun.lastBeat, settles the kind and the partner, and places
 * the row. addNewRowTiles then makes the tiles, and addBlocks puts them into their columns, after
 * onBlockMovePosX has shifted those that run sideways. Unlike in the classic chart, a row's own
 * length does not move the cursor; only beats do.
 */
#include "engine/core/director.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/play_field_rules.h"
#include "game/songs/chart_limits.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

#include <algorithm>

// Rows of new-format charts, whose blocks stand on beats and in columns of their own.
namespace kestrune {
namespace {

constexpr int lanes = 4;

// Columns 0 to 3 are on the field; negative ones and those from 4 up are not.
bool inLanes(const BlockAttribute& block)
{
    return block.getBlockColumn() >= 0 && block.getBlockColumn() < lanes;
}

// Big is asked first, so a block marked both big and oblique becomes Big.
BLOCK_TYPE specialKind(const BlockAttribute& block, BLOCK_TYPE otherwise)
{
    if (block.getBlockBigNum() == 1) return BLOCK_TYPE::Big;
    if (block.getBlockOblique() == 1) return BLOCK_TYPE::Oblique;
    return otherwise;
}

} // namespace

// The block is only looked at until the kind is settled. When this returns false, notesConsumed
// has not moved; a true result may still mean that no row was added.
bool BlockLayer::addNextBlock_New()
{
    SongManger& songs = *SongManger::getInstance();
    BlockAttribute* block = songs.nextTile(mRun.notesConsumed, mSong.secondMode);
    if (!block || block->getBlockLength() <= 0) return false;
    GameData& data = gameData();
    // Going from beat 4 to beat 5.5 gives 1.5 * 2 = 3 rows of rest. lastBeat takes the block's
    // beat even when the rest was cut, so the cut part is not made up later. A block on the same
    // beat adds no rest.
    if (block->getBlockBeatNum() > mRun.lastBeat) {
        // A rest is held to the field as the classic chart's rests are: a row is two to the beat.
        const float rest = std::min((block->getBlockBeatNum() - mRun.lastBeat) * 2, chart_limits::longestRows);
        mRun.spawnCursor += rest * mGeometry.unitHeight;
        mRun.lastBeat = block->getBlockBeatNum();
    }
    // The block's own speed adds to the other gains: 1.3 for the mode, 1.1 endless and 1.2 for the
    // block give 1.3 + 0.1 + 0.2 = 1.6. It is read before switchSpeedAtLongRow changes the mode.
    const float multiple = speedFactor(mSong.qteMode) + (mEndlessSpeed - 1) + (block->getBlockSpeed() - 1);
    const float tileSpeed = (block->getBlockSpeed() - 1) + data.getIsAddMoved() + (mEndlessSpeed - 1);
    const float length = play_field::blockLength(block->getBlockLength(), multiple);
    const std::string& token = block->getBlockNoteStr();
    const bool longRow = token.starts_with('d');
    BLOCK_TYPE kind = longRow ? BLOCK_TYPE::Long : BLOCK_TYPE::Normal;
    bool doubleRow = false;
    if (longRow) {
        switchSpeedAtLongRow();
    } else if (token.starts_with('b')) {
        kind = BLOCK_TYPE::Double;
        doubleRow = true;
    }
    // Two blocks on one beat form a pair whatever their tokens say. If the first was long, the
    // kind becomes Double here, but longRow stays true and still decides the tag and the effect
    // sign.
    BlockAttribute* next = songs.nextTile(mRun.notesConsumed + 1, mSong.secondMode);
    if (next && next->getBlockBeatNum() == block->getBlockBeatNum()) {
        kind = BLOCK_TYPE::Double;
        doubleRow = true;
    }
    // The pair is used up as a whole, even if one or both of its blocks turn out to lie outside
    // the lanes. Otherwise the partner would come again as a row of its own.
    mRun.notesConsumed += doubleRow ? 2 : 1;
    // A block outside the lanes could only be missed: it takes no row, and its partner stands alone.
    const bool partner = doubleRow && next && inLanes(*next);
    if (!inLanes(*block)) {
        if (!partner) return true;
        block = next;
        next = nullptr;
    } else if (!partner) {
        next = nullptr;
    }
    // This comes last, so Big or Oblique replaces Long or Double as the kind of the row and of its
    // first tile.
    kind = specialKind(*block, kind);

    BlockRow* row = BlockRow::create({mGeometry.width, mGeometry.unitHeight * length}, kind);
    if (!row) return true;
    row->setPlayTime(block->getBlockTime());
    row->setDepth(mRun.depth--);
    if (longRow) row->setTag(longRowTag);
    data.setIsLongBlock(longRow);
    addChild(row);
    row->setBlocksCount(length * mEndlessSpeed);
    const float offset = data.getTitleTime() + data.getCurTitleTime();
    float y = play_field::spawnY(multiple, mRun.spawnCursor, mGeometry.unitHeight, offset, mRun.moveSpeed);
    // The surplus is in beats, at two rows to the beat: 0.25 at a multiple of 1.5 and a unit
    // height of 200 lifts the row by 1.5 * 0.25 * 2 * 200 = 150.
    if (block->getBlockSurplusNum() != 0) y += multiple * block->getBlockSurplusNum() * 2 * mGeometry.unitHeight;
    row->setPosition({windowSize().width * 0.5f, y});
    row->setBlocksFromMultiple(multiple);
    // Turns height back into beats: 800 above the judge line with a unit height of 200 is 4 rows,
    // so 2 beats.
    const float beatsToLine = (y - getJudgeLine()) / mGeometry.unitHeight * 0.5f;

    addNewRowTiles(
        *row, *block, next,
        {.kind = kind, .length = length, .multiple = multiple, .tileSpeed = tileSpeed, .beatsToLine = beatsToLine});
    // The row is listed only after its tiles are made, because addNewRowTiles takes an empty mRows
    // as the mark of the first row.
    mRows.push_back(row);
    row->setBlockRowIndex(++mRun.rowIndex);
    ++mRun.rowsSpawned;
    if (longRow) data.setEffectSign(true);
    return true;
}

// A null next means a single tile. The effect sign of an earlier long row goes to the first tile
// only and is then cleared.
void BlockLayer::addNewRowTiles(BlockRow& row, BlockAttribute& block, BlockAttribute* next, const NewRowShape& shape)
{
    const auto makeTile = [&](const BlockAttribute& from, float tileLength, BLOCK_TYPE tileKind) {
        BlockNode* tile = BlockNode::create(tileLength, tileKind);
        if (!tile) return tile;
        tile->setBlocksFromMultiple(shape.multiple);
        tile->setColIndex(from.getBlockColumn());
        tile->setAddSpeed(shape.tileSpeed);
        bindChartTile(*tile);
        tile->setBlockObliqueLength(from.getBlockObliqueLength());
        tile->setBlockObliquePosX(from.getBlockObliquePosX());
        return tile;
    };
    const auto finish = [&](BlockNode* tile, const BlockAttribute& from) {
        if (!tile) return;
        tile->setNewSongJosn(true);
        if (from.getBlockDir() != 0) tile->setBlockMoveDir(static_cast<CLICK_MOVE_DIR>(from.getBlockDir()));
    };
    GameData& data = gameData();
    const bool firstRow = mRows.empty();
    BlockNode* first = makeTile(block, shape.length, shape.kind);
    if (next) {
        // The second tile's kind and length come from its own block, so a plain tile can stand
        // beside a big one. The speed multiple is shared by both.
        const BLOCK_TYPE secondKind = specialKind(*next, BLOCK_TYPE::Double);
        BlockNode* second =
            makeTile(*next, play_field::blockLength(next->getBlockLength(), shape.multiple), secondKind);
        if (firstRow) row.addBlocksListener();
        row.setBlockRowColIndex(next->getBlockColumn());
        addBlocks(&block, first, &row, shape.beatsToLine);
        addBlocks(next, second, &row, shape.beatsToLine);
        if (data.getEffectSign() && first) {
            first->setEffectSign(true);
            data.setEffectSign(false);
        }
        finish(first, block);
        finish(second, *next);
    } else {
        data.setBlockPosX(block.getBlockColumn());
        if (firstRow) row.addBlocksListener();
        row.setBlockRowColIndex(block.getBlockColumn());
        addBlocks(&block, first, &row, shape.beatsToLine);
        if (data.getEffectSign() && first) {
            first->setEffectSign(true);
            data.setEffectSign(false);
        }
        finish(first, block);
    }
}

// Does nothing if the block, tile or row is null, and tileIndex then stays put. The row gets the
// whole column as well as x, which may lie between lanes. setIsNewModeGame comes before addBlock,
// since entering the scene can build the view, and the draw for event goods reads that flag. The
// later initView call has no effect on a view already built.
void BlockLayer::addBlocks(BlockAttribute* block, BlockNode* tile, BlockRow* row, float beatsToLine)
{
    if (!block || !tile || !row) return;
    float x = static_cast<float>(block->getBlockColumn());
    onBlockMovePosX(block, tile, x, beatsToLine, block->getBlockMoveSpeed());
    tile->setIsNewModeGame(mSong.secondMode);
    row->addBlock(tile, block->getBlockColumn(), x);
    tile->addPropSp(block->getBlockPropNum());
    tile->initView();
    tile->setBlockIndex(mRun.rowIndex, ++mRun.tileIndex);
}

// Changes x through the reference, and leaves it alone for a block that does not move.
void BlockLayer::onBlockMovePosX(BlockAttribute* block, BlockNode* tile, float& x, float beatsToLine, float speed)
{
    if (!block || !tile || block->getBlockMoveNum() == 0) return;
    const play_field::Sideways start = play_field::runSideways(x, block->getBlockMoveNum(), beatsToLine, speed);
    x = start.lane;
    tile->setBlockMoveNum(start.move);
    // At 120 bpm a beat lasts 0.5 seconds, so a unit width of 180 at speed 1 gives 360 a second.
    // Without a usable bpm a beat counts as one second, which avoids a division by zero.
    const float beatSeconds = mSong.bpm > 0 ? 60 / mSong.bpm : 1;
    tile->setBlockMoveSpeed(mGeometry.unitWidth / beatSeconds * speed);
}

} // namespace kestrune
