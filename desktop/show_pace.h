#pragma once

#include <algorithm>

namespace kestrune::desktop {

/// When to show a frame, where the display does not pace the frames itself: at one point of each period, the latest
/// that recent frames were ready by, so that frames which take unlike times to draw are still shown a period apart.
/// Shown as soon as it is drawn, a frame of 14 ms after one of 4 came 26.7 ms after it, a frame lost to the eye,
/// though each had room in its period. A frame ready later than the point is shown at once and the point moves to it,
/// up to the latest given; it comes back by `settle` a frame, so that the spacing changes by no more than that from one
/// frame to the next, and never before the earliest given, which leaves a costly frame that no one saw coming, such as
/// the first of a pop-up, that much more time to be ready in without coming late after the one before.
class ShowPace {
public:
    /// In seconds.
    explicit constexpr ShowPace(double settle) : mSettle(settle) {}

    /// When to show the frame that was ready `ready` seconds after it began, all from its beginning.
    constexpr double showAt(double ready, double latest, double earliest = 0)
    {
        mPoint = std::clamp(std::max(ready, mPoint - mSettle), std::min(earliest, latest), latest);
        return std::max(ready, mPoint);
    }

private:
    double mSettle;
    double mPoint = 0;
};

} // namespace kestrune::desktop
