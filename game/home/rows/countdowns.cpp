/*
 * Turns pairs of times in seconds into the captions of the rows.
 */
#include "game/home/rows/countdowns.h"

#include "game/state/calendar.h"

namespace kestrune {

std::string eventCountdown(int endTime, int serverTime)
{
    if (serverTime < 1) return "";
    if (endTime < serverTime) return eventOverText;
    return daysHoursText(endTime - serverTime);
}

std::string raceCountdown(int raceTime, int now)
{
    constexpr int secondsBetweenRaces = 300;
    // With raceTime 1000 and now 1100, opening is 800 and 200 seconds remain; from now 1300 on it
    // is open.
    const int opening = now - secondsBetweenRaces;
    return raceTime > opening ? getTimeStr(raceTime - opening) : raceOpenText;
}

} // namespace kestrune
