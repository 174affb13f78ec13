#pragma once

#include "bench/real_loop/route.h"

namespace kestrune {

enum class RouteKind {
    Full,  ///< every step between the screens, and each pop-up
    Short, ///< the home at rest and a song: to compare ways of drawing
    Soak,  ///< a song played and replayed for so many minutes, its memory followed
};

/// Plays the game in the window from its launch, step by step, then closes the window.
void playRoute(Route& route, RouteKind kind, double soakMinutes);

} // namespace kestrune
