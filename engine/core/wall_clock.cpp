/*
 * Tells the time from the handed-in clock if there is one, else from the system clock; nowSeconds
 * goes through nowMilliseconds, so both follow the same source.
 */
#include "engine/core/wall_clock.h"

#include <chrono>

namespace kestrune {
namespace {

std::function<std::int64_t()>& handedInClock()
{
    static auto& clock = *new std::function<std::int64_t()>;
    return clock;
}

} // namespace

void setWallClock(std::function<std::int64_t()> milliseconds)
{
    handedInClock() = std::move(milliseconds);
}

std::int64_t nowMilliseconds()
{
    using namespace std::chrono;
    if (handedInClock()) return handedInClock()();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t nowSeconds()
{
    // Whole seconds, with the rest cut off: 1999 gives 1.
    return nowMilliseconds() / 1000;
}

std::tm localTime(std::int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm calendar{};
    // Fills the caller's own struct rather than a shared static one.
    localtime_r(&time, &calendar);
    return calendar;
}

} // namespace kestrune
