#pragma once

#include <algorithm>

namespace kestrune::desktop {

/// Of a period, the share after a frame is due at which it is shown where the display does not pace the frames
/// itself. The rest of the period leaves room for the copy to the window and for what follows it.
inline constexpr double showShare = 0.75;

/// When to show a frame that was ready `ready` seconds after it was due, in seconds from then: three quarters of the
/// period, or at once if it is ready later. Shown as soon as drawn, a frame follows the one before by a period and the
/// difference of their costs, so that frames of unlike costs come unevenly: one of 14 ms after one of 4 came 26.7 ms
/// after it, a frame lost to the eye, though each had room in its period; and the first frame of a pop-up, drawn
/// whole, came 29 to 38 ms after the home's cheap frames. Held to the point, any frame ready within a period and a
/// quarter follows the one before within a period and a half.
constexpr double showAt(double ready, double period)
{
    return std::max(ready, showShare * period);
}

/// When the frame after one due at `due` is due, where the loop stands at `now` once that one is shown: a period
/// later, even where `now` has passed it. A frame that ran over then puts off no frame after it: the next begins at
/// once, and is shown at its own point if it is ready by then. Where `now` is more than a period past that, as after
/// a stall, the next is due at once and the frames missed are let go, not drawn back to back to catch up.
constexpr double nextDue(double due, double now, double period)
{
    const double next = due + period;
    return now - next > period ? now : next;
}

} // namespace kestrune::desktop
