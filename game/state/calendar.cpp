/*
 * Splits clock readings and durations into days, hours, minutes and seconds, in the device's local
 * time where a midnight is involved.
 */
#include "game/state/calendar.h"

#include "engine/core/wall_clock.h"
#include "game/state/saturate.h"

#include <algorithm>
#include <fmt/core.h>

namespace kestrune {

int deviceTime()
{
    return saturate(nowSeconds());
}

int lastMidnight()
{
    // One reading serves both sides of the subtraction, so a second that passes meanwhile cannot
    // shift the result.
    const int now = deviceTime();
    return now - secondsSinceMidnight(localTime(now));
}

int secondsUntilMidnight()
{
    return secondsPerDay - secondsSinceMidnight(localTime());
}

std::string getTimeStr(int seconds)
{
    // 90061 seconds give hour 25 % 24, minute 1501 % 60 and second 1: "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / secondsPerHour % 24, seconds / secondsPerMinute % 60,
                       seconds % 60);
}

std::string daysHoursText(int seconds)
{
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}D {:02}H", seconds / secondsPerDay, seconds % secondsPerDay / secondsPerHour);
}

} // namespace kestrune
