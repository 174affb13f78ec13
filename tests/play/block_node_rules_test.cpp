#include "game/play/block_node_rules.h"
#include "game/play/block_row.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using namespace tile_rules;

constexpr float lane = 180;
constexpr Size shortTile{lane, 320};

TEST(TileHitArea, ReachesBesideClassicTilesAndBelowAndAboveHeldOnes)
{
    using enum BLOCK_TYPE;
    // kind, point, new-format chart, inside
    const std::tuple<BLOCK_TYPE, Vec2, bool, bool> cases[] = {
        {Normal, {-90 - 0.3f * lane, 100}, false, true}, // a third of a lane beside the edge counts in a classic song
        {Normal, {-90 - 0.3f * lane, 100}, true, false}, // but not in a new-format one
        {Normal, {-90 - 0.35f * lane, 100}, false, true},
        {Normal, {-90 - 0.36f * lane, 100}, false, false},
        {Long, {0, -lane / 2}, false, true}, // half a lane below the foot
        {Long, {0, -lane / 2 - 1}, false, false},
        {Double, {0, 320 + lane / 2}, true, true},
        {Big, {0, 10}, true, true}, // a big tile's picture stands on x = one lane: its area runs from 0
        {Big, {-1, 10}, true, false},
        {Start, {0, -1}, false, false}, // other kinds have no margins
        {Start, {90, 320}, false, true},
        {Diamond, {91, 10}, false, false},
    };
    for (const auto& [type, point, newFormat, inside] : cases)
        EXPECT_EQ(isInHitArea(type, point, type == Big ? Size{2 * lane, 320} : shortTile, lane, newFormat), inside)
            << static_cast<int>(type) << " at " << point.x << "," << point.y << (newFormat ? " new format" : "");
}

TEST(TileHitArea, TurningBarsSlideTheirHalfWideWindowAcross)
{
    // dir, percent, centre, width: a right turn two lanes wide starts on its left half and ends on its right half
    const std::tuple<int, float, float, float> cases[] = {{2, 0, 90, 180},  {2, 100, 270, 180}, {2, 150, 270, 180},
                                                          {1, 0, 270, 180}, {1, 100, 90, 180},  {0, 40, 180, 360}};
    for (const auto& [dir, percent, centre, width] : cases) {
        const Window window = obliqueWindow(dir, 0, 2 * lane, percent);
        EXPECT_FLOAT_EQ(window.centre, centre) << dir << " at " << percent;
        EXPECT_FLOAT_EQ(window.width, width) << dir << " at " << percent;
    }
}

TEST(TileSwipe, CountsOnlyAMoveOfMoreThanAPointTheArrowsWay)
{
    using enum CLICK_MOVE_DIR;
    const std::tuple<CLICK_MOVE_DIR, Vec2, bool> cases[] = {
        {Up, {0, 2}, true},    {Up, {5, 0}, false},   {Up, {0, 1}, false},       {Down, {0, -1.5f}, true},
        {Left, {-2, 0}, true}, {Left, {2, 0}, false}, {Right, {1.01f, 0}, true}, {None, {9, 9}, false},
    };
    for (const auto& [dir, delta, accepted] : cases)
        EXPECT_EQ(isSwipeAccepted(dir, delta), accepted)
            << static_cast<int>(dir) << " by " << delta.x << "," << delta.y;
}

TEST(TileHold, StartsOnTheTileAndCompletesNearItsTop)
{
    constexpr float height = 960;
    const std::pair<float, float> starts[] = {{-50, 0}, {100, 100}, {739, 739}, {740, 740}, {900, 740}};
    for (const auto& [touch, start] : starts)
        EXPECT_FLOAT_EQ(holdStartY(touch, height, 0), start) << touch;
    EXPECT_FALSE(isHoldComplete(740, height)); // strictly past the margin
    EXPECT_TRUE(isHoldComplete(740.5f, height));
    EXPECT_FALSE(isHoldComplete(0, 320)); // a short tile has no bar: it never completes by itself
    EXPECT_TRUE(isHoldComplete(0, 200));
}

TEST(TileScore, EachJudgementAddsItsPoints)
{
    using enum CLICK_EVENT_TYPE;
    const std::pair<CLICK_EVENT_TYPE, int> cases[] = {{Perfect, 3}, {Great, 2}, {Cool, 1}, {Miss, 0}, {None, 0}};
    for (const auto& [type, points] : cases)
        EXPECT_EQ(judgementPoints(type), points) << static_cast<int>(type);
    EXPECT_EQ(holdPoints + judgementPoints(Perfect), 5); // a perfect completed hold
}

TEST(TileStack, LongTilesStackWholeSegmentsAndStretchTheTop)
{
    // unit rows, at least two, segments, top scale; segments 240 high on rows 320 high
    const std::tuple<float, bool, int, float> cases[] = {
        {1.8f, true, 2, 1.4f},                            // U = 2.4: no middle segment, the top stretched by the rest
        {1.875f, false, 2, 1.5f},                         // U = 2.5 of a 'd' note
        {3.0f, true, 4, 1.0f},                            // U = 4: two middle segments
        {1.5f, false, 2, 1.0f},   {0.6f, false, 0, 1.8f}, // no lower bound on a 'd' note
    };
    for (const auto& [rows, atLeastTwo, segments, topScale] : cases) {
        const Stack stack = longStack(320, rows, 240, atLeastTwo);
        EXPECT_EQ(stack.segments, segments) << rows;
        EXPECT_NEAR(stack.topScale(), topScale, 1e-4) << rows;
    }
    EXPECT_EQ(longStack(320, 2, 0, false).segments, 2); // a missing segment picture counts unit rows
}

TEST(TileLook, GoodsDrawAndSnowPictures)
{
    const std::tuple<int, bool, bool> draws[] = {
        {49, true, true}, {50, true, false}, {19, false, true}, {20, false, false}};
    for (const auto& [draw, newMode, carries] : draws)
        EXPECT_EQ(carriesGoods(draw, newMode), carries) << draw << newMode;
    const std::pair<int, std::string_view> covers[] = {{1, "snowBlock/bk.png"},
                                                       {3, "snowBlock/bk_fen.png"},
                                                       {5, "snowBlock/bk_hong.png"},
                                                       {6, "snowBlock/bk_fen.png"}};
    for (const auto& [skin, picture] : covers)
        EXPECT_EQ(snowCoverPicture(skin), picture) << skin;
}

TEST(RowMove, WanderingTilesBounceOffTheOuterLanes)
{
    // x, step, move number, new x, new move number; bounds -180 and 360
    const std::tuple<float, float, int, float, int> cases[] = {
        {200, 90, -1, 290, -1},  // rightwards, inside
        {200, 90, 0, 290, 0},    // 0 counts as rightwards and is kept while inside
        {350, 40, -1, 330, 1},   // 30 past the maximum: 30 inside it, and back
        {-170, 40, 1, -150, -1}, // 30 past the minimum
        {0, 1200, -1, 120, -1},  // a long frame crosses twice
    };
    for (const auto& [x, step, moveNum, newX, newMoveNum] : cases) {
        const BounceStep next = bounceMoveX(x, step, moveNum, -180, 360);
        EXPECT_FLOAT_EQ(next.x, newX) << x << " by " << step;
        EXPECT_EQ(next.moveNum, newMoveNum) << x << " by " << step;
    }
}

} // namespace
} // namespace kestrune
