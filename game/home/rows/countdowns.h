#pragma once

#include <string>

namespace kestrune {

/// "02D 05H", or "end" once the event is over. Empty while the server's time is unknown.
std::string eventCountdown(int endTime, int serverTime);
inline constexpr char eventOverText[] = "end";

/// The wait for the next note race, as a clock, or "OPEN".
std::string raceCountdown(int raceTime, int now);
inline constexpr char raceOpenText[] = "OPEN";

} // namespace kestrune
