#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace kestrune {

/// Prints what the figures of a benchmark should be, at the end of their line.
inline void showTarget(benchmark::State& state, const std::string& target)
{
    state.SetLabel("target: " + target);
}

} // namespace kestrune
