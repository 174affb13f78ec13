#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace kestrune {

/// Hands in the device's clock, in milliseconds since 1970. An empty function puts the real one back.
void setWallClock(std::function<std::int64_t()> milliseconds);

std::int64_t nowMilliseconds();
std::int64_t nowSeconds();
/// In the device's time zone.
std::tm localTime(std::int64_t seconds = nowSeconds());

} // namespace kestrune
