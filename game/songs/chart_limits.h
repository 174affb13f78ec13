#pragma once

// What a chart from outside is held to. The largest real charts hold 299 notes (classic) and 198 entries (new
// format); their longest row is 14 tile heights, their longest path has 3 bends, each to a lane next to the last.
namespace kestrune::chart_limits {

/// Notes, blocks and bends in one chart, some sixty times the largest real one: past it the chart cannot be loaded.
inline constexpr int mostPieces = 20'000;
/// On one path, ten times the most of a real one: past it the chart cannot be loaded.
inline constexpr int mostBends = 32;
/// The height of one row, rest or bend, in tile heights, twice the longest real one: a longer one is cut to it.
inline constexpr float longestRows = 32;
inline constexpr int lastLane = 3;
/// Tempos in beats a minute. Real music lies between about 40 and 250, real charts between 112 and 156; a tempo outside
/// these, like one of zero, is not read, since rows would crawl or fly at it.
inline constexpr float slowestTempo = 10;
inline constexpr float fastestTempo = 1000;

} // namespace kestrune::chart_limits
