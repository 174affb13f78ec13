#pragma once

#include "game/songs/chart_models.h"

namespace kestrune {

/// A new-format chart, ready to play.
struct BlockChart {
    std::vector<Ref<BlockAttribute>> blocks; ///< by beat; those of one beat in reverse order of the file
    int rows = 0;                            ///< distinct beats, beat 0 not counted
    float tempo = 100;                       ///< the first one; later ones are folded into the blocks
};

/// Text that is no chart gives no blocks.
BlockChart readBlockChart(std::string_view fileText);

/// The chart of that name among the downloads, else among the app's files.
BlockChart getBlockAttribute(const std::string& fileName);

} // namespace kestrune
