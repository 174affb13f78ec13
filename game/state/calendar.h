#pragma once

#include <ctime>
#include <string>

namespace kestrune {

inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 3600;
inline constexpr int secondsPerDay = 86400;

constexpr int secondsSinceMidnight(const std::tm& time)
{
    return time.tm_hour * secondsPerHour + time.tm_min * secondsPerMinute + time.tm_sec;
}

/// The device's clock in seconds since 1970, as the int in which times are saved.
int deviceTime();
/// The device time at which the local day began.
int lastMidnight();
int secondsUntilMidnight();
/// "01:02:03"; whole days are left out.
std::string getTimeStr(int seconds);
/// "03D 05H": whole days and the hours left over. A negative time shows as none.
std::string daysHoursText(int seconds);

} // namespace kestrune
