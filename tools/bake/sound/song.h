#pragma once

#include "tools/bake/sound/listing.h"
#include "tools/bake/sound/tune.h"

namespace kestrune::bake {

/// One row of the chart: a tile, or two side by side.
struct Tile {
    int start = 0;
    int length = 0;
    int key = 0; ///< of its note
    std::set<Mark> marks;
    int line = 0;

    bool has(Mark mark) const { return marks.contains(mark); }
    /// The game goes by the length alone.
    bool isHold() const { return length >= shortestHold; }

    static constexpr int shortestHold = stepsPerRow * 3 / 2;
};

/// All that a song's music, chart and row in the list are made from.
struct Song {
    Listing listing;
    Tune tune;
    std::vector<Tile> tiles;

    /// What playing every tile perfectly, and every hold to its end, scores.
    int fullScore() const;
};

/// Reads a song, lays its tiles on the melody and checks them against the chart rules.
std::optional<Song> readSong(const AbcSource& source, const std::string& scratchDir, Problems& problems);

} // namespace kestrune::bake
