/*
 * Builds a song from its source: the listing, the tune moved back by an opening rest, and the
 * tiles laid on its melody. Tiles are chosen note by note, each choice depending on the tile
 * before it, and then checked against the chart rules. A song with any problem is not returned.
 */
#include "tools/bake/sound/song.h"

#include "tools/bake/core/text.h"
#include "tools/bake/sound/chart_rules.h"

#include <algorithm>
#include <cmath>

namespace kestrune::bake {
namespace {

constexpr int defaultHoldRows = 3;

/// The game mutes the first 0.6 s of a song, and the first tile must come in from beyond the screen.
int openingRest(double bpm)
{
    constexpr int fewestRows = 4;
    constexpr double fewestSeconds = 0.7;
    // bpm / 30 is the number of rows in a second. At 120, 0.7 s needs 3 rows, so the minimum of 4
    // holds; at 240 it needs 5.6, which becomes 6.
    return std::max(fewestRows, static_cast<int>(std::ceil(fewestSeconds * bpm / 30))) * stepsPerRow;
}

/// Quick notes between the rows are ornaments, which sound without a tile. A marked note always has one.
bool getsTile(const Note& note, const std::vector<Tile>& before)
{
    // Skip wins over any other mark on the note. The rules below are for unmarked notes only.
    if (!note.marks.empty()) return !note.marks.contains(Mark::Skip);
    if (note.length < closestRows && note.start % stepsPerRow != 0) return false;
    return before.empty() || note.start - before.back().start >= closestRows;
}

bool isHeld(const Note& note, double holdRows)
{
    using enum Mark;
    const auto hasAny = [&](std::initializer_list<Mark> marks) {
        return std::ranges::any_of(marks, [&](Mark mark) { return note.marks.contains(mark); });
    };
    // The first list wins, so a note with both Hold and Tap is held. Marks in neither list leave
    // the choice to the length.
    if (hasAny({Hold, Switch, Slant})) return true;
    if (hasAny({Tap, Double, Big, Left, Right, Up, Down, Life, Shield})) return false;
    return note.length >= holdRows * stepsPerRow;
}

/// The mark stands on the first of the three.
void spreadTriplets(std::vector<Tile>& tiles)
{
    // The two increments in the body move past the tiles just marked; otherwise each would start
    // another triplet. A mark on one of the last two tiles is not spread.
    for (size_t index = 0; index + 2 < tiles.size(); ++index) {
        if (!tiles[index].has(Mark::Triplet)) continue;
        tiles[++index].marks.insert(Mark::Triplet);
        tiles[++index].marks.insert(Mark::Triplet);
    }
}

std::vector<Tile> layTiles(const std::vector<Note>& melody, double holdRows)
{
    std::vector<Tile> tiles;
    for (const Note& note : melody) {
        if (!getsTile(note, tiles)) continue;
        // The previous tile is cut where this one starts, so tiles do not overlap. A hold cut
        // below shortestHold is no longer one.
        if (!tiles.empty()) tiles.back().length = std::min(tiles.back().length, note.start - tiles.back().start);
        const int length = isHeld(note, holdRows) ? note.length : stepsPerRow;
        tiles.push_back({note.start, length, note.keys.back(), note.marks, note.line});
    }
    spreadTriplets(tiles);
    return tiles;
}

} // namespace

int Song::fullScore() const
{
    constexpr int perfectPoints = 3;
    constexpr int holdPoints = 2;
    int score = 0;
    // A plain tile scores 3 and a hold 5; a double counts twice, so 6 or 10.
    for (const Tile& tile : tiles)
        score += (perfectPoints + (tile.isHold() ? holdPoints : 0)) * (tile.has(Mark::Double) ? 2 : 1);
    return score;
}

std::optional<Song> readSong(const AbcSource& source, const std::string& scratchDir, Problems& problems)
{
    // Collected apart from the caller's problems, so that the result depends on this song alone.
    Problems found;
    Song song{.listing = readListing(source, found)};
    // Text that is not a number becomes 0 and is reported by the next check.
    const double holdRows = numberFrom(source.field("holds", std::to_string(defaultHoldRows))).value_or(0);
    if (holdRows * stepsPerRow < Tile::shortestHold) found.add(source.placeOf("holds"), "holds are 1.5 rows or more");
    if (auto tune = readTune(source, scratchDir, found)) {
        song.tune = std::move(*tune);
        // The delay must come before layTiles, which copies the starts of the notes into the
        // tiles.
        song.tune.delay(openingRest(song.tune.bpm()));
        song.tiles = layTiles(song.tune.melody, holdRows);
        checkChart(song, source, found);
    }
    problems.add(found);
    return found.empty() ? std::optional(song) : std::nullopt;
}

} // namespace kestrune::bake
