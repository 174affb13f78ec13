#pragma once

#include "tools/bake/core/job.h"

namespace kestrune::bake {

struct BakeReport {
    Problems problems;
    int baked = 0;   ///< files written
    int kept = 0;    ///< files that were up to date
    int removed = 0; ///< files whose source is gone
};

/// Brings the planners' files up to date, and leaves those of other planners alone. One bake at a time runs on an
/// output folder; a second waits.
BakeReport runBake(const Settings& settings, const std::vector<Planner>& planners);

} // namespace kestrune::bake
