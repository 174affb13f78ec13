/*
 * Pins the arithmetic of the play field with plain numbers, without a game, a scene or a song.
 * Tables of inputs and expected results go through free functions for grading, speed, placing
 * rows, progress, starting, reviving and naming a miss, and through the parser of the seek factor.
 * Several tables hold values on both sides of a limit, to fix where the limit itself belongs.
 */
#include "game/play/play_field_rules.h"
#include "game/play/seek_factors.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using namespace play_field;

TEST(FieldGrade, WindowEdgesBelongToTheLowerGradeAndWidenWithTheTempo)
{
    using enum CLICK_EVENT_TYPE;
    const float rowSpan = rowHeight(320, 120);
    const std::pair<float, CLICK_EVENT_TYPE> cases[] = {{0, Perfect},    {79.9f, Perfect}, {80, Great}, {-80, Great},
                                                        {119.9f, Great}, {120, Cool},      {-500, Cool}};
    for (const auto& [offset, grade] : cases)
        EXPECT_EQ(gradeAt(288 + offset, 288, rowSpan), grade) << offset;
    // A slower tempo does not shrink the row: 320 * 100 / 120 would be about 267, but 320 stays.
    EXPECT_EQ(rowHeight(320, 100), 320);
    EXPECT_EQ(gradeAt(288 + 100, 288, rowHeight(320, 180)), Perfect); // 1.5 rows high: 120 points each way
}

TEST(FieldSpeed, FollowsTheSongTypeAndTheLook)
{
    // has record, song type, QTE look, factor
    const std::tuple<bool, int, bool, float> cases[] = {
        {false, 1, true, 1},    {true, 0, false, 1},   {true, 0, true, 1.2f}, {true, 1, true, 1.2f},
        {true, 2, false, 1.1f}, {true, 3, true, 1.1f}, {true, 4, true, 1}};
    // Without a record the factor is 1, even for a type and look that give 1.2 with one.
    for (const auto& [record, type, qte, factor] : cases)
        EXPECT_FLOAT_EQ(speedFactor(record, type, qte), factor) << type << qte;
    EXPECT_FLOAT_EQ(moveSpeed(1280, 120), 1280);
}

TEST(FieldSpawn, PlacesRowsByCursorMultipleAndOffsets)
{
    // An offset of 0.1 at a speed of 1280 adds 128 to the cursor. In the next line the cursor 1000
    // grows to 1200 and 0.2 of a row, 64, comes off.
    EXPECT_FLOAT_EQ(spawnY(1, 1000, 320, 0.1f, 1280), 1128);
    EXPECT_FLOAT_EQ(spawnY(1.2f, 1000, 320, 0, 1280), 1200 - 64);
    const std::pair<float, float> lengths[] = {{1.2f, 1.2f}, {2.0f, 2.4f}};
    for (const auto& [length, stretched] : lengths)
        EXPECT_FLOAT_EQ(blockLength(length, 1.2f), stretched);
    // The product would be 1.44, yet the length stops at 1.5.
    EXPECT_FLOAT_EQ(blockLength(1.6f, 0.9f), 1.5f);
}

TEST(FieldSpawn, SidewaysTilesStartWhereTheyReachTheirColumnAtTheLine)
{
    const Sideways start = runSideways(1, +1, 2.5f, 1);
    EXPECT_FLOAT_EQ(start.lane, 2.5f);
    EXPECT_EQ(start.move, -1);
    const Sideways fromEdge = runSideways(0, -1, 1, 1);
    EXPECT_FLOAT_EQ(fromEdge.lane, 1);
    EXPECT_EQ(fromEdge.move, 1);
}

TEST(FieldProgress, CountsStarsOnePerTouchAndSurvivesASongWithoutTiles)
{
    EXPECT_FLOAT_EQ(progressPercent(33, 100), 33);
    EXPECT_EQ(progressPercent(5, 0), 0);
    // Without rows nothing has been passed, so an empty chart is not taken for a finished one.
    EXPECT_FALSE(allRowsPassed(0, 0));
    EXPECT_TRUE(allRowsPassed(3, 3));
    // stars, percent, after
    const std::tuple<int, float, int> cases[] = {{0, 32.9f, 0}, {0, 33, 1}, {0, 70, 1},
                                                 {1, 70, 2},    {1, 65, 1}, {2, 100, 2}};
    // One call adds one star at most: 70 percent without stars gives 1, and it takes another call
    // to reach 2.
    for (const auto& [stars, percent, after] : cases)
        EXPECT_EQ(starsAfter(stars, percent), after) << stars << " " << percent;
}

TEST(FieldStart, AShortChartStartsAndTheReviveRowFollowsTheLowestRow)
{
    EXPECT_FALSE(mayStart(6, false));
    EXPECT_TRUE(mayStart(7, false));
    EXPECT_TRUE(mayStart(3, true));
    // the lowest row's index, the drawn lane, the lane
    const std::tuple<int, int, int> lanes[] = {{0, 2, 1}, {2, 2, 1}, {1, 1, 2}, {3, 1, 2}, {4, 2, 2}, {9, 1, 1}};
    // Up to index 3 the drawn lane gives way, even indices taking lane 1 and odd ones lane 2. For
    // 4 and 9 the drawn lane stands.
    for (const auto& [index, drawn, lane] : lanes)
        EXPECT_EQ(reliveLane(index, drawn), lane) << index;
    // A speed of 0 gives a fixed quarter second instead of a division by zero; at 1280, three rows
    // of 320 take 960 / 1280 = 0.75.
    EXPECT_FLOAT_EQ(longRowSeconds(3, 320, 0), 0.25f);
    EXPECT_FLOAT_EQ(longRowSeconds(3, 320, 1280), 0.75f);
}

TEST(FieldMiss, CodesNameTheKindOfTileMissed)
{
    using enum BLOCK_TYPE;
    const std::pair<MissFacts, int> cases[] = {
        {{.type = Big}, 2},
        {{.type = Oblique}, 5},
        {{.type = Long, .tilesCount = 3}, 0},
        {{.moveSpeed = 40}, 6},
        {{.swipe = CLICK_MOVE_DIR::Left}, 43},
        {{.swipe = CLICK_MOVE_DIR::Right}, 44},
        {{.swipe = CLICK_MOVE_DIR::Up}, 41},
        {{.swipe = CLICK_MOVE_DIR::Down}, 42},
        {{.tilesCount = 1.5f}, 1},
        {{.tilesCount = 0.5f}, 3},
        {{.tilesCount = 1}, 0},
    };
    for (const auto& [facts, code] : cases)
        EXPECT_EQ(missCode(facts), code) << code;
}

TEST(SeekFactor, TakesOnlyPlausibleNumbers)
{
    // The whole text must be a number within bounds: "1x" has a letter left over, 3 is too large,
    // and "nan" can be read as a float but is no usable factor.
    const std::pair<const char*, float> cases[] = {{"1", 1},     {"0.9984", 0.9984f}, {"", 0.5f},   {"fast", 0.5f},
                                                   {"1x", 0.5f}, {"3", 0.5f},         {"nan", 0.5f}};
    for (const auto& [text, factor] : cases)
        EXPECT_FLOAT_EQ(seekFactorFrom(text, 0.5f), factor) << text;
}

} // namespace
} // namespace kestrune
