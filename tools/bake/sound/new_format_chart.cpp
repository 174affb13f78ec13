/*
 * Writes a song as a JSON chart with a list of tempos and a list of notes. The tiles are walked in
 * order, and a picker that remembers the lanes it used last gives each its lane or lanes. Effects
 * that a tile sets off become separate entries on a fifth column, at the same beat as the tile.
 */
#include "tools/bake/sound/charts.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

using enum Mark;

constexpr int laneCount = 4;
constexpr int controlColumn = 4;
constexpr int stepsPerBeat = 2 * stepsPerRow;

/// The "dir" of a tile, and of an entry on the control column.
constexpr std::pair<Mark, int> tileCodes[] = {{Moving, 2}, {Right, 3}, {Up, 5}, {Left, 9}, {Down, 17}, {Big, 32}};
constexpr std::pair<Mark, int> controlCodes[] = {{Shield, 2},  {Faster, 4},  {Life, 8},
                                                 {Slower, 16}, {Steady, 32}, {Switch, 33}};

// A mixed number: whole beats, the steps left over, and the steps in a beat. A step 3 past the
// first beat gives 1, then 3, then stepsPerBeat.
std::string beat(int step)
{
    return fmt::format("[{},{},{}]", step / stepsPerBeat, step % stepsPerBeat, stepsPerBeat);
}

bool isLeftHand(int lane)
{
    return lane < laneCount / 2;
}

/// Slanted tiles lean to the other lane of the same thumb.
int slantOf(int lane)
{
    return lane % 2 == 0 ? 1 : -1;
}

/// Lanes follow the melody, low notes on the left, as far as two thumbs can.
class LanePicker {
public:
    explicit LanePicker(const std::vector<Tile>& tiles) : mTiles(tiles) {}

    // Call this once for each tile, in order, because the choice depends on the lanes of the call
    // before.
    std::vector<int> lanesOf(size_t index)
    {
        const Tile& tile = mTiles[index];
        // True if the tile starts no later than the previous one ends. It is false for the first
        // tile, which keeps front() below from being called while mLastLanes is empty.
        const bool followsClosely = index > 0 && tile.start - mTiles[index - 1].start <= mTiles[index - 1].length;
        const double wanted = laneByPitch(index);
        const auto cost = [&](int lane) {
            const bool isSameLane = std::ranges::count(mLastLanes, lane) > 0;
            const bool isSameThumb = followsClosely && isLeftHand(lane) == isLeftHand(mLastLanes.front());
            // Pitch differs by 3 lanes at most, so the penalties outweigh it. With lane 1 used
            // last, a close follower and 1.2 wanted, lanes 0 to 3 cost 11.2, 30.2, 0.8 and 1.8, so
            // lane 2 wins.
            return std::abs(lane - wanted) + (isSameLane ? 20 : 0) + (isSameThumb ? 10 : 0);
        };
        const int lane = std::ranges::min({0, 1, 2, 3}, {}, cost);
        // Two lanes apart means one tile for each thumb; lane 3 pairs with lane 1.
        if (tile.has(Double)) return mLastLanes = {lane, (lane + 2) % laneCount};
        // A big tile covers two lanes but is written with its left one, at most lane 2. Both are
        // remembered, so the next tile avoids both.
        if (tile.has(Big)) {
            const int left = std::min(lane, laneCount - 2);
            mLastLanes = {left, left + 1};
            return {left};
        }
        return mLastLanes = {lane};
    }

private:
    /// Where the note lies among those around it, from 0 to 3.
    double laneByPitch(size_t index) const
    {
        // The window is up to four tiles on either side, cut at the ends of the song. With keys
        // from 60 to 72, key 64 gives 3 * 4 / 12 = 1. If all keys are equal the result is 0, and
        // the divisor stays 1.
        constexpr size_t reach = 4;
        const auto [lowest, highest] =
            std::ranges::minmax_element(mTiles.begin() + (index - std::min(index, reach)),
                                        mTiles.begin() + std::min(index + reach + 1, mTiles.size()), {}, &Tile::key);
        return (laneCount - 1.0) * (mTiles[index].key - lowest->key) / std::max(highest->key - lowest->key, 1);
    }

    const std::vector<Tile>& mTiles;
    std::vector<int> mLastLanes;
};

std::string tileEntry(const Tile& tile, int lane)
{
    std::string entry = fmt::format(R"({{"beat":{},"column":{})", beat(tile.start), lane);
    if (tile.isHold()) entry += fmt::format(R"(,"endbeat":{})", beat(tile.start + tile.length));
    for (const auto& [mark, code] : tileCodes)
        if (tile.has(mark)) entry += fmt::format(R"(,"dir":{})", code);
    // These beats count from the tile's own start. The slant keeps its lane for the first quarter,
    // crosses during the middle half and stays there for the last.
    if (tile.has(Slant)) {
        entry += fmt::format(R"(,"seg":[{{"beat":{0},"x":0}},{{"beat":{1},"x":{3}}},{{"beat":{2},"x":{3}}}])",
                             beat(tile.length / 4), beat(tile.length * 3 / 4), beat(tile.length), slantOf(lane));
    }
    return entry + '}';
}

} // namespace

std::string newFormatChart(const Song& song)
{
    std::vector<std::string> tempos;
    for (const Tempo& tempo : song.tune.tempos) // the game ignores a tempo without a fraction
        tempos.push_back(fmt::format(R"({{"beat":{},"bpm":{:.2f}}})", beat(tempo.start), tempo.bpm));

    std::vector<std::string> notes;
    LanePicker picker(song.tiles);
    for (size_t index = 0; index < song.tiles.size(); ++index) {
        const Tile& tile = song.tiles[index];
        for (const int lane : picker.lanesOf(index))
            notes.push_back(tileEntry(tile, lane));
        for (const auto& [mark, code] : controlCodes) {
            if (!tile.has(mark)) continue;
            notes.push_back(
                fmt::format(R"({{"beat":{},"column":{},"dir":{}}})", beat(tile.start), controlColumn, code));
        }
    }
    notes.push_back("{}"); // the game never reads the last entry
    return fmt::format("{{\"time\":[\n{}\n],\"note\":[\n{}\n]}}\n", fmt::join(tempos, ",\n"), fmt::join(notes, ",\n"));
}

} // namespace kestrune::bake
