#include "game/state/calendar.h"

#include "engine/core/wall_clock.h"
#include "game/state/saturate.h"

namespace kestrune {

int deviceTime()
{
    return saturate(nowSeconds());
}

int lastMidnight()
{
    const int now = deviceTime();
    return now - secondsSinceMidnight(localTime(now));
}

} // namespace kestrune
