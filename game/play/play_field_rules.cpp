/*
 * Pure arithmetic behind grading, scrolling, row placement, progress and missed tiles. No function
 * here keeps state or calls another, so they can be used in any order. Lengths and speeds must
 * share one scale: spawnY and longRowSeconds take a speed in the same points as their heights. The
 * reference tempo of 120 ties rowHeight and moveSpeed together, so changing it shifts both.
 */
#include "game/play/play_field_rules.h"

#include <algorithm>
#include <cmath>

namespace kestrune::play_field {
namespace {

constexpr float perfectShare = 0.25f;
constexpr float greatShare = 0.375f;
constexpr float tempoOfOneRow = 120; ///< beats a minute at which a row is one unit row high
constexpr float shortestLong = 1.5f; ///< unit rows
constexpr float shortestLongFade = 0.25f;
constexpr int rowsBeforeStart = 7;
constexpr int lastLane = 3;

} // namespace

CLICK_EVENT_TYPE gradeAt(float rowY, float judgeLine, float rowSpan)
{
    const float distance = std::abs(rowY - judgeLine);
    if (distance < perfectShare * rowSpan) return CLICK_EVENT_TYPE::Perfect;
    if (distance < greatShare * rowSpan) return CLICK_EVENT_TYPE::Great;
    return CLICK_EVENT_TYPE::Cool;
}

float speedFactor(bool hasRecord, int songType, bool qteMode)
{
    if (!hasRecord) return 1;
    if (songType == 0 || songType == 1) return qteMode ? 1.2f : 1;
    if (songType == 2 || songType == 3) return 1.1f;
    return 1;
}

float rowHeight(float unitHeight, float bpm)
{
    return unitHeight * (bpm > tempoOfOneRow ? bpm / tempoOfOneRow : 1);
}

float moveSpeed(float height, float bpm)
{
    return height * bpm / tempoOfOneRow;
}

float spawnY(float multiple, float cursor, float unitHeight, float offsetSeconds, float moveSpeed)
{
    // The scaling pivots on one unit row: with a unit of 200, no offset and a multiple of 2, a
    // cursor of 500 gives 1000 - 200 = 800, so the 300 above that row become 600.
    return multiple * cursor + (1 - multiple) * unitHeight + multiple * offsetSeconds * moveSpeed;
}

float blockLength(float length, float multiple)
{
    return length >= shortestLong ? std::max(shortestLong, multiple * length) : length;
}

Sideways runSideways(float lane, int move, float beats, float lanesPerBeat)
{
    const auto reflect = [&] {
        if (lane >= lastLane) {
            lane = lastLane - (lane - lastLane);
            move = -move;
        } else if (lane <= 0) {
            lane = -lane;
            move = -move;
        }
    };
    // Lanes are walked one at a time because reflect folds back only once, and a longer stride
    // could overshoot the far edge too. From lane 2 with move 1 and a total of 2.5 the tile
    // reaches 3, turns, comes to 2 and ends at 1.5 with move -1.
    const float total = beats * lanesPerBeat;
    const int whole = static_cast<int>(std::trunc(total));
    for (int step = 0; step < whole; ++step) {
        lane += move > 0 ? 1.f : -1.f;
        reflect();
    }
    if (const float rest = total - static_cast<float>(whole); rest > 0) {
        lane += move > 0 ? rest : -rest;
        reflect();
    }
    return {lane, move};
}

float longRowSeconds(float blocksCount, float unitHeight, float moveSpeed)
{
    if (moveSpeed <= 0) return shortestLongFade;
    return std::max(shortestLongFade, blocksCount * unitHeight / moveSpeed);
}

float progressPercent(float rowsPassed, int tileTotal)
{
    return tileTotal > 0 ? rowsPassed / static_cast<float>(tileTotal) * 100 : 0;
}

bool allRowsPassed(float rowsPassed, int tileTotal)
{
    return tileTotal > 0 && rowsPassed >= static_cast<float>(tileTotal);
}

int starsAfter(int stars, float percent, float firstStar, float secondStar)
{
    // A jump past both thresholds is caught up over two calls: 70 percent with no star gives 1,
    // then 2.
    if (percent >= firstStar && stars == 0) return 1;
    if (percent >= secondStar && stars == 1) return 2;
    return stars;
}

bool mayStart(int rowsCreated, bool chartExhausted)
{
    return rowsCreated >= rowsBeforeStart || chartExhausted;
}

int reliveLane(int lowestRowIndex, int drawnLane)
{
    if (lowestRowIndex == 0 || lowestRowIndex == 2) return 1;
    if (lowestRowIndex == 1 || lowestRowIndex == 3) return 2;
    return drawnLane;
}

int missCode(const MissFacts& tile)
{
    switch (tile.type) {
    case BLOCK_TYPE::Big: return 2;
    case BLOCK_TYPE::Oblique: return 5;
    case BLOCK_TYPE::Normal: break;
    default: return 0;
    }
    // Tested before the swipe, so a sideways tile that also asks for a swipe is remembered as 6.
    if (tile.moveSpeed != 0) return 6;
    switch (tile.swipe) {
    case CLICK_MOVE_DIR::Left: return 43;
    case CLICK_MOVE_DIR::Right: return 44;
    case CLICK_MOVE_DIR::Up: return 41;
    case CLICK_MOVE_DIR::Down: return 42;
    default: break;
    }
    if (tile.tilesCount >= 1.5f) return 1;
    if (tile.tilesCount < 1) return 3;
    return 0;
}

} // namespace kestrune::play_field
