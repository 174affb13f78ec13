#pragma once

#include "engine/core/geometry.h"
#include "game/play/block_types.h"

#include <string_view>

// The rules of a tile, as plain functions of values: where it can be touched, how a long tile is stacked, when a
// hold is done and what a swipe must do. Points are in the tile's own coordinates (its pictures centred on x = 0,
// their bottom on y = 0).
namespace kestrune::tile_rules {

/// Whether the kind is held from its touch until the finger lifts or the hold completes.
bool isHoldKind(BLOCK_TYPE type);

/// The hit test of every kind but the oblique one; `size` is the tile's content size. Edges count as inside.
/// Held kinds reach half a lane below and above the tile, and a third of a lane beside it on a classic chart.
bool isInHitArea(BLOCK_TYPE type, Vec2 point, Size size, float unitWidth, bool newFormatChart);

/// The touchable stretch of one bar of an oblique path, across the bar, when the path is `percent` up it.
struct Window {
    float centre = 0;
    float width = 0;
};
/// `dir`: 0 straight, 1 a turn to the left, 2 a turn to the right. A turning bar's window is half the bar wide and
/// slides across it as the path rises, so the finger has to follow the diagonal.
Window obliqueWindow(int dir, float barX, float barWidth, float percent);

/// A touch of an oblique bar this far below its foot, in unit heights, still counts.
inline constexpr float obliqueFootReach = 0.25f;
/// The finger may stray this many windows' widths from the path's middle while following it...
inline constexpr float obliqueStrayWidths = 1.25f;
/// ... for this many seconds before the path is lost.
inline constexpr float obliqueOffPathSeconds = 0.5f;
/// An oblique path is done once the hold is this close to the tile's top, in points.
inline constexpr float obliqueFinishMargin = 30;
/// The hold of an oblique path starts this far above the touch, in points.
inline constexpr float obliqueHoldLead = 160;

/// Whether one move of the finger, by `delta`, is the swipe that the tile asks for. It must exceed a point.
bool isSwipeAccepted(CLICK_MOVE_DIR dir, Vec2 delta);

/// A hold is complete once the bar top is this close to the top of the tile, in points.
inline constexpr float holdFinishMargin = 220;
/// Where the bar top starts for a touch at `touchY`: on the tile, and no higher than the completion height.
float holdStartY(float touchY, float tileHeight, float holdOffset);
/// Completion, from the bar top's height before this frame's step (plus the hold offset).
bool isHoldComplete(float heightBeforeStep, float tileHeight);

/// The points a judgement adds to a tile's score.
int judgementPoints(CLICK_EVENT_TYPE type);
/// Points a completed hold adds.
inline constexpr int holdPoints = 2;

/// How a long tile is stacked from segments `segmentHeight` high.
struct Stack {
    float units = 0;  ///< U: the tile's height in segments
    int whole = 0;    ///< V: U truncated
    int segments = 0; ///< `NormalTileNum`
    /// The y scale of the top segment: one plus the part of a segment that is left over.
    float topScale() const { return units - static_cast<float>(whole) + 1; }
};
/// A long normal tile has at least two segments; a long tile of a 'd' note has exactly V.
Stack longStack(float unitHeight, float tilesCount, float segmentHeight, bool atLeastTwo);

/// Whether a tile carries event goods, from a draw of 0 to 100: half the time in the second game mode, else a fifth.
bool carriesGoods(int draw, bool newModeGame);

/// Whether a skin names an effect: an empty name or "0" names none.
bool isNamed(std::string_view name);

/// The snow cover's picture on a skin.
std::string_view snowCoverPicture(int skinImgId);

} // namespace kestrune::tile_rules
