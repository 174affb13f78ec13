#pragma once

#include "bench/played_game.h"
#include "game/play/game_scene.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/driver.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// What the benchmarks in a window do between screens.
namespace kestrune {

constexpr double frameBudgetMs = 1000.0 / 60;

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Closes by their crosses the pop-ups that a screen opens by itself, and what each opens as it closes.
inline void closePopUps(Driver& game)
{
    for (int round = 0; round < 6; ++round) {
        const std::vector<Node*> nodes = game.findAll();
        const auto cross = std::ranges::find_if(nodes, [&](Node* node) {
            return isPopUpCross(*node) && node->isRunning() && node->isShownAt(node->getWorldBox().centre());
        });
        if (cross == nodes.end() || !game.tap(*cross)) return;
        game.wait(1);
    }
}

/// Of the frames' times in milliseconds, those over a period. With the game's clock stepped, each is the wall time of
/// the frame's own work, which no hold to a show point follows: they are not the real loop's late frames
/// (bench/real_loop/frame_record.h), though printed under the same name.
inline int lateFrames(const std::vector<double>& frames)
{
    return static_cast<int>(std::ranges::count_if(frames, [](double ms) { return ms > frameBudgetMs; }));
}

inline double percentileOf(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

} // namespace kestrune
