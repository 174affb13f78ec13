/*
 * Pure functions that turn a tile's kind, size and touch into yes-or-no answers, heights, points
 * and picture names. They keep no state, so the results depend on the arguments alone. The touch
 * code calls them for the hit test and the swipe, and the oblique code finds the path's middle
 * with them while a finger follows it.
 */
#include "game/play/block_node_rules.h"

#include <algorithm>
#include <cmath>

namespace kestrune::tile_rules {

bool isHoldKind(BLOCK_TYPE type)
{
    using enum BLOCK_TYPE;
    return type == Normal || type == Hold || type == Long || type == Double || type == Big;
}

bool isInHitArea(BLOCK_TYPE type, Vec2 point, Size size, float unitWidth, bool newFormatChart)
{
    constexpr float sideReach = 0.35f; // of a lane, beside a tile of a classic chart
    const float w = size.width;
    const float h = size.height;
    const float verticalReach = unitWidth / 2; // half a lane, not half a row
    const bool inHeight = point.y >= -verticalReach && point.y <= h + verticalReach;
    switch (type) {
    case BLOCK_TYPE::Normal:
    case BLOCK_TYPE::Hold:
    case BLOCK_TYPE::Long:
    case BLOCK_TYPE::Double: {
        // With lanes 160 wide, a classic tile as wide as its lane takes touches from -136 to 136,
        // a new-format one from -80 to 80.
        const float m = newFormatChart ? 0 : sideReach * unitWidth;
        return inHeight && point.x >= -w / 2 - m && point.x <= w / 2 + m;
    }
    case BLOCK_TYPE::Big: return inHeight && point.x >= 0 && point.x <= w;
    default: return point.x >= -w / 2 && point.x <= w / 2 && point.y >= 0 && point.y <= h;
    }
}

Window obliqueWindow(int dir, float barX, float barWidth, float percent)
{
    const float share = std::clamp(percent, 0.0f, 100.0f) / 100;
    switch (dir) {
    // A bar at 0 that is 320 wide has its window's centre at 80 at the foot, 160 halfway and 240
    // at the top.
    case 2: return {barX + barWidth / 4 + share * barWidth / 2, barWidth / 2};
    case 1: return {barX + 3 * barWidth / 4 - share * barWidth / 2, barWidth / 2};
    default: return {barX + barWidth / 2, barWidth};
    }
}

bool isSwipeAccepted(CLICK_MOVE_DIR dir, Vec2 delta)
{
    constexpr float least = 1; // point
    switch (dir) {
    case CLICK_MOVE_DIR::Left: return delta.x < -least;
    case CLICK_MOVE_DIR::Right: return delta.x > least;
    case CLICK_MOVE_DIR::Up: return delta.y > least;
    case CLICK_MOVE_DIR::Down: return delta.y < -least;
    default: return false;
    }
}

float holdStartY(float touchY, float tileHeight, float holdOffset)
{
    // A tile 1000 high with an offset of 100 has the limit 680, so a touch at 700 starts there.
    const float limit = tileHeight - holdOffset - holdFinishMargin;
    if (touchY < 0) return 0;
    if (touchY >= limit) return limit;
    return touchY;
}

bool isHoldComplete(float heightBeforeStep, float tileHeight)
{
    return heightBeforeStep > tileHeight - holdFinishMargin;
}

int judgementPoints(CLICK_EVENT_TYPE type)
{
    switch (type) {
    case CLICK_EVENT_TYPE::Perfect: return 3;
    case CLICK_EVENT_TYPE::Great: return 2;
    case CLICK_EVENT_TYPE::Miss:
    case CLICK_EVENT_TYPE::None: return 0;
    default: return 1;
    }
}

Stack longStack(float unitHeight, float tilesCount, float segmentHeight, bool atLeastTwo)
{
    Stack stack;
    if (segmentHeight <= 0) segmentHeight = unitHeight;
    // If both heights are zero or less, the empty stack avoids a division by zero.
    if (segmentHeight <= 0) return stack;
    stack.units = unitHeight * tilesCount / segmentHeight;
    stack.whole = static_cast<int>(std::trunc(stack.units));
    // 300 points of tile in segments of 200 give 1.5 units and one whole segment, which atLeastTwo
    // raises to two.
    stack.segments = atLeastTwo && stack.whole <= 2 ? 2 : stack.whole;
    return stack;
}

bool carriesGoods(int draw, bool newModeGame)
{
    constexpr int newModeChance = 50;
    constexpr int chance = 20;
    // Draws 0 to 49 carry goods in the new mode, 0 to 19 otherwise.
    return draw < (newModeGame ? newModeChance : chance);
}

bool isNamed(std::string_view name)
{
    return !name.empty() && name != "0";
}

std::string_view snowCoverPicture(int skinImgId)
{
    if (skinImgId == 3 || skinImgId == 6) return "snowBlock/bk_fen.png";
    if (skinImgId == 5) return "snowBlock/bk_hong.png";
    return "snowBlock/bk.png";
}

} // namespace kestrune::tile_rules
