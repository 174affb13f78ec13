#include "tools/bake/sound/chart_rules.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

using enum Mark;

constexpr size_t fewestRows = 6;       ///< with the start tile, the seven without which a song does not start
constexpr size_t rowsLaidAtStart = 10; ///< a switch among them would flip the mode before the first touch
constexpr int shortestSwitch = 4;      ///< in rows: no row is laid while a switch nears, so it must cover the gap
constexpr double slowestScroll = 0.1;  ///< the speed marks scale how fast the rows come down; at 0 they stand still

constexpr std::array classicOnly{Triplet, Snow};
constexpr std::array newOnly{Moving, Big, Slant, Left, Right, Up, Down, Life, Shield, Faster, Slower, Steady};
constexpr std::array needMovingFinger{Slant, Left, Right, Up, Down};
constexpr std::array needLength{Hold, Slant};
constexpr std::array neverHeld{Tap, Big, Left, Right, Up, Down, Life, Shield};
constexpr std::array props{Life, Shield};
constexpr std::array kinds{Double, Switch, Triplet, Snow, Moving, Big, Slant, Left, Right, Up, Down};

class ChartCheck {
public:
    ChartCheck(const Song& song, const AbcSource& source, Problems& problems)
        : mSong(song), mSource(source), mProblems(problems)
    {}

    void run()
    {
        if (mSong.tiles.size() < fewestRows)
            mProblems.add(mSource.start, fmt::format("a chart needs at least {} rows", fewestRows));
        if (isClassic() && mSong.tune.tempos.size() > 1)
            mProblems.add(mSource.placeOf("Q"), "a change of tempo needs %%chart new");
        for (size_t index = 0; index < mSong.tiles.size(); ++index) {
            checkMarks(mSong.tiles[index]);
            checkPlace(index);
            checkScroll(mSong.tiles[index]);
        }
    }

private:
    bool isClassic() const { return mSong.listing.format == ChartFormat::Classic; }

    void fail(const Tile& tile, const std::string& reason) { mProblems.add(mSource.placeAt(tile.line), reason); }

    void forbid(const Tile& tile, const auto& marks, const std::string& reason)
    {
        for (const Mark mark : marks)
            if (tile.has(mark)) fail(tile, markName(mark) + ' ' + reason);
    }

    /// The distance on the screen, in steps: a faster tempo packs the tiles closer.
    double distance(int from, int to) const
    {
        constexpr double roundingSlack = 1e-6;
        const Tune& tune = mSong.tune;
        return (tune.secondsAt(to) - tune.secondsAt(from)) * tune.bpm() / 30 * stepsPerRow + roundingSlack;
    }

    void checkMarks(const Tile& tile)
    {
        if (isClassic())
            forbid(tile, newOnly, "needs %%chart new");
        else
            forbid(tile, classicOnly, "needs a classic chart");
        if (mSong.listing.difficulty == Listing::Difficulty::Normal)
            forbid(tile, needMovingFinger, "is for songs listed as hard or expert");
        if (distance(tile.start, tile.start + tile.length) < Tile::shortestHold)
            forbid(tile, needLength, "needs a note of at least 1.5 rows");
        if (tile.isHold()) forbid(tile, neverHeld, "cannot be held");
        if (std::ranges::count_if(kinds, [&](Mark mark) { return tile.has(mark); }) > 1)
            forbid(tile, kinds, "shares its note with another kind of tile");
    }

    void checkPlace(size_t index)
    {
        const Tile& tile = mSong.tiles[index];
        if (index > 0 && distance(mSong.tiles[index - 1].start, tile.start) < closestRows)
            fail(tile, "a tile comes less than 0.6 rows after the one before");
        if (index + 1 == mSong.tiles.size()) forbid(tile, props, "cannot be on the last tile");
        if (!tile.has(Switch)) return;
        if (index < rowsLaidAtStart) fail(tile, "!switch! cannot be among the first ten rows");
        if (distance(tile.start, tile.start + tile.length) < shortestSwitch * stepsPerRow)
            fail(tile, "!switch! needs a note of at least four rows");
    }

    /// As the game reads the marks of one beat: faster, slower, steady.
    void checkScroll(const Tile& tile)
    {
        constexpr double faster = 0.1;
        constexpr double slower = 0.2;
        mScroll += (tile.has(Faster) ? faster : 0) - (tile.has(Slower) ? slower : 0);
        if (tile.has(Steady)) mScroll = 1;
        if (mScroll < slowestScroll) fail(tile, "!slower! brings the rows to a stop");
    }

    const Song& mSong;
    const AbcSource& mSource;
    Problems& mProblems;
    double mScroll = 1;
};

} // namespace

void checkChart(const Song& song, const AbcSource& source, Problems& problems)
{
    ChartCheck(song, source, problems).run();
}

} // namespace kestrune::bake
