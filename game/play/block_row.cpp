/*
 * Lays tiles out in four lanes and treats them as one unit. addBlock positions a tile and records
 * it, and other methods pass state down to the recorded tiles or sum it up from them. Uncounted
 * tiles are shown but not recorded, so they take no part in the row's judgement, movement or
 * listening. Tiles on the move bounce between the outer lanes until the caller reports the row at
 * the line.
 */
#include "game/play/block_row.h"

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "game/play/block_node.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

#include <algorithm>

namespace kestrune {

namespace {

bool takesTiles(BLOCK_TYPE type)
{
    using enum BLOCK_TYPE;
    switch (type) {
    case Normal:
    case Diamond:
    case Start:
    case Long:
    case Double:
    case Oblique:
    case Big: return true;
    default: return false;
    }
}

} // namespace

// A moveNum of 1 or more moves left, anything else right. Between 0 and 100, a step of 250 to the
// right from 90 gives 340, then -140, 140 and 60, and the three turns leave it moving left.
// Without a real range the loop is skipped, since folding would not end.
BounceStep bounceMoveX(float x, float step, int moveNum, float minX, float maxX)
{
    BounceStep next{moveNum >= 1 ? x - step : x + step, moveNum};
    // A long frame may cross the lanes more than once: fold the overshoot back until it lies inside.
    while ((next.x < minX || next.x > maxX) && maxX > minX) {
        next.x = next.x < minX ? minX + (minX - next.x) : maxX - (next.x - maxX);
        next.moveNum = next.moveNum >= 1 ? -1 : 1;
    }
    return next;
}

BlockRow* BlockRow::create(Size size, BLOCK_TYPE type)
{
    auto* row = make<BlockRow>(type);
    if (row) row->setContentSize(size);
    return row;
}

BlockRow::BlockRow(BLOCK_TYPE type)
{
    mBlockType = type;
    mMoveMaxX = 0.5f * windowSize().width;
    mMoveMinX = -0.25f * windowSize().width;
}

BlockRow::~BlockRow()
{
    unscheduleAll();
}

float BlockRow::laneX(float lane) const
{
    // In a row 640 wide, lanes 0 to 3 lie at -160, 0, 160 and 320.
    return lane * getWidth() * 0.25f - getWidth() * 0.25f;
}

void BlockRow::addBlock(BlockNode* tile, int lane, float x)
{
    if (tile && takesTiles(mBlockType)) {
        // An explicit x is a lane number that may have a fraction: 1.5 lies halfway between lanes
        // 1 and 2.
        const float position = x == byLane ? static_cast<float>(lane) : x;
        tile->setContentSize({GameData::getInstance()->getBlockUnitWidth(), getHeight()});
        tile->setPosition({laneX(position), 0});
        tile->setAnchorPoint({0.5f, 0});
        tile->setClickTypeCallback([this](Object*) { return getClickType(); });
        tile->setRowIndex(lane);
        addChild(tile, 1);
        if (tile->getBlockType() != BLOCK_TYPE::Uncounted) {
            mTiles.push_back(tile);
            mBlocksCount += 1;
        }
    }
    // The positions of lanes 3 and 0, now taken from the row's width in place of the window's.
    mMoveMaxX = 3 * getWidth() * 0.25f - 0.25f * getWidth();
    mMoveMinX = -0.25f * getWidth();
}

CLICK_EVENT_TYPE BlockRow::getClickType() const
{
    // The highest enum value among the tiles wins, so the order of CLICK_EVENT_TYPE matters; an
    // empty row is Perfect.
    auto type = CLICK_EVENT_TYPE::Perfect;
    for (const BlockNode* tile : mTiles)
        if (tile) type = std::max(type, tile->getClickType());
    return type;
}

void BlockRow::setClickType(CLICK_EVENT_TYPE type)
{
    for (BlockNode* tile : mTiles)
        if (tile) tile->setClickType(type);
}

bool BlockRow::getIsPlayed() const
{
    // True for an empty row.
    return std::ranges::all_of(mTiles, [](const BlockNode* tile) { return !tile || tile->getIsPlayed(); });
}

void BlockRow::setIsPlayed(bool)
{
    for (BlockNode* tile : mTiles)
        if (tile) tile->setIsPlayed(true);
}

void BlockRow::setIsCanClickBow(bool canClick)
{
    for (BlockNode* tile : mTiles)
        if (tile) tile->setIsCanClick(canClick);
}

void BlockRow::addBlocksListener()
{
    for (BlockNode* tile : getNotPlayedBlockTitles())
        tile->addListener();
}

void BlockRow::removeBlocksListener()
{
    // A tile being held already counts as played, so it keeps its listener and still hears the
    // finger lift.
    for (BlockNode* tile : getNotPlayedBlockTitles())
        tile->removeListener();
}

BlockNode* BlockRow::getBlockTitles() const
{
    return mTiles.empty() ? nullptr : mTiles.front();
}

std::vector<BlockNode*> BlockRow::getNotPlayedBlockTitles() const
{
    std::vector<BlockNode*> tiles;
    for (BlockNode* tile : mTiles)
        if (tile && !tile->getIsPlayed()) tiles.push_back(tile);
    return tiles;
}

bool BlockRow::getIsDiamondGet() const
{
    const BlockNode* first = getBlockTitles();
    return mBlockType == BLOCK_TYPE::Diamond && first && first->getDiamondIsGet();
}

void BlockRow::updateBlockNodeMovePosX(float dt, bool atLine)
{
    for (BlockNode* tile : mTiles) {
        if (!tile) continue;
        // At the line, tiles snap to their lanes, and a move number of 0 keeps them there on later
        // calls.
        if (atLine) {
            tile->setPositionX(laneX(static_cast<float>(tile->getColIndex())));
            tile->setBlockMoveNum(0);
            continue;
        }
        if (tile->getBlockMoveNum() == 0) continue;
        const float step = tile->getBlockMoveSpeed() * dt * mBlocksFromMultiple;
        const BounceStep next = bounceMoveX(tile->getPositionX(), step, tile->getBlockMoveNum(), mMoveMinX, mMoveMaxX);
        tile->setBlockMoveNum(next.moveNum);
        tile->setPositionX(next.x);
    }
}

void BlockRow::setOpacity(int opacity)
{
    Node::setOpacity(opacity);
    for (BlockNode* tile : mTiles)
        if (tile) tile->setOpacity(opacity);
}

void BlockRow::onExit()
{
    if (mBlockType != BLOCK_TYPE::Start) notify(notice::blockRowUpdate);
    Node::onExit();
}

} // namespace kestrune
