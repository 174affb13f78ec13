#pragma once

#include "engine/core/node.h"
#include "engine/core/property.h"
#include "game/play/block_types.h"

#include <functional>
#include <vector>

namespace kestrune {

class BlockNode;

/// One frame of a tile that wanders across the lanes: `moveNum` 1 or more goes left, otherwise right, and it
/// bounces off the centres of the outer lanes.
struct BounceStep {
    float x = 0;
    int moveNum = 0;
};
BounceStep bounceMoveX(float x, float step, int moveNum, float minX, float maxX);

/// One row of the play field: the one or two tiles of one note, scrolled as a unit. It hands judgements, the
/// played and clickable flags and touch listening on to its tiles, moves its wandering tiles sideways, and posts
/// "notification_BlockRow_update" when it leaves the scene (start rows do not).
///
/// Row coordinates: x = 0 is the row's position, half the window width; the tile of lane p stands at
/// (p - 1) * width / 4 by its bottom centre.
class BlockRow : public Node {
public:
    static BlockRow* create(Size size, BLOCK_TYPE type);
    explicit BlockRow(BLOCK_TYPE type);
    ~BlockRow() override;

    /// Places a tile by its lane, or at lane position `x` unless that is `byLane`. Only rows of kinds 0, 2, 3, 7,
    /// 8, 11 and 12 take tiles; a tile of kind 4 is shown but not counted.
    static constexpr float byLane = -10;
    void addBlock(BlockNode* tile, int lane, float x = byLane);

    /// The largest judgement of the tiles, starting from perfect.
    CLICK_EVENT_TYPE getClickType() const;
    void setClickType(CLICK_EVENT_TYPE type);
    /// True when every tile is played, and for a row without tiles.
    bool getIsPlayed() const;
    /// Marks every tile played; the flag is not looked at.
    void setIsPlayed(bool played);
    void setIsCanClickBow(bool canClick);
    /// Start or stop the touch listeners of the tiles not played yet.
    void addBlocksListener();
    void removeBlocksListener();
    /// The first tile, or null.
    BlockNode* getBlockTitles() const;
    std::vector<BlockNode*> getNotPlayedBlockTitles() const;
    /// Whether a diamond row's tile has been touched.
    bool getIsDiamondGet() const;
    /// Moves the wandering tiles, or parks them on their lanes once the row is at the line.
    void updateBlockNodeMovePosX(float dt, bool atLine);
    void setOpacity(int opacity) override;

    KESTRUNE_PROPERTY(bool, IsCanClickBolck);
    KESTRUNE_PROPERTY(float, PlayTime); ///< seconds into the song
    KESTRUNE_PROPERTY(bool, IsRelease);
    KESTRUNE_PROPERTY(float, BlocksCount); ///< length in unit rows, plus one for each counted tile
    KESTRUNE_PROPERTY(int, BlockRowIndex);
    KESTRUNE_PROPERTY(int, BlockRowColIndex);
    KESTRUNE_PROPERTY(float, BlocksFromMultiple); ///< speed multiple of the row
    KESTRUNE_PROPERTY(BLOCK_TYPE, BlockType);
    KESTRUNE_PROPERTY(std::function<void(Object*)>, TouchErrorCall);

protected:
    void onExit() override;

private:
    float laneX(float lane) const;

    float mMoveMaxX = 0;
    float mMoveMinX = 0;
    std::vector<Weak<BlockNode>> mTiles; ///< children, held by the scene graph
};

} // namespace kestrune
