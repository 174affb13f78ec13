#pragma once

#include <chrono>
#include <ctime>

// The clocks that the benchmarks read their figures from.
namespace kestrune {

/// Of the steady clock.
inline double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The processor time of the thread or of the process, as `clock` names it.
inline double cpuSeconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace kestrune
