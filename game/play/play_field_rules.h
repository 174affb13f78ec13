#pragma once

#include "game/play/block_types.h"

// The play field's decisions, as plain functions of values.
namespace kestrune::play_field {

/// The grade a row would get if touched now: its bottom `rowY` against the judge line, the windows being shares of
/// `rowSpan` (the row's height times its speed multiple). Both windows are open: the edge belongs to the lower grade.
CLICK_EVENT_TYPE gradeAt(float rowY, float judgeLine, float rowSpan);

/// The factor on the scroll speed of a song type: 1.2 for types 0 and 1 in the QTE look, 1.1 for 2 and 3, else 1.
/// Without a record it is 1.
float speedFactor(bool hasRecord, int songType, bool qteMode);

/// A row is one unit row high up to 120 beats a minute and grows with the tempo above that.
float rowHeight(float unitHeight, float bpm);

/// Points a second: one beat every two unit rows, four unit rows to the height.
float moveSpeed(float height, float bpm);

/// Where a chart row starts: the spawn cursor scaled by its speed multiple, raised by the rhythm and device offsets
/// (seconds) so that it reaches the line that much later.
float spawnY(float multiple, float cursor, float unitHeight, float offsetSeconds, float moveSpeed);

/// A new-format block's length in unit rows: a long one stretches with its multiple, but stays at least 1.5.
float blockLength(float length, float multiple);

struct Sideways {
    float lane; ///< lane position, 0 to 3
    int move;   ///< +1 or -1
};
/// A sideways moving tile's lane position `beats` beats before it reaches the line, for `lanesPerBeat`: the chart's
/// lane run backwards, reflected between lanes 0 and 3.
Sideways runSideways(float lane, int move, float beats, float lanesPerBeat);

/// Seconds for the long row's look to cross-fade in: its time to pass its own length, at least 0.25.
float longRowSeconds(float blocksCount, float unitHeight, float moveSpeed);

/// Progress in percent; 0 for a song without tiles.
float progressPercent(float rowsPassed, int tileTotal);
/// Whether the rows that have left make the song complete. A song without tiles completes only when its rows run out.
bool allRowsPassed(float rowsPassed, int tileTotal);
/// The stars after a touch end at `percent`: at most one more, at 33 and 66 percent; the third comes at the end.
int starsAfter(int stars, float percent, float firstStar = 33, float secondStar = 66);

/// The start tile starts the song once enough rows stand ready, or once the chart has none left to give.
bool mayStart(int rowsCreated, bool chartExhausted);

/// The lane of a revive's start row, by the spawn index of the lower of the two lowest rows.
int reliveLane(int lowestRowIndex, int drawnLane);

struct MissFacts {
    BLOCK_TYPE type = BLOCK_TYPE::Normal;
    float moveSpeed = 0; ///< sideways
    CLICK_MOVE_DIR swipe = CLICK_MOVE_DIR::None;
    float tilesCount = 1;
};
/// The code by which a missed tile is remembered for the game-over bookkeeping.
int missCode(const MissFacts& tile);

} // namespace kestrune::play_field
