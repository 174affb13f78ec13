#pragma once

#include "game/ui/layout.h"

namespace kestrune {

/// A label of the pass card as it looks, made in one place for the card and for painting it ahead: where it goes is
/// left to the caller.
struct TrackLabel {
    GameLabel* label = nullptr;
    Placement look;
};

inline GameLabel* put(Node& parent, TrackLabel made, Vec2 at)
{
    made.look.at = at;
    return place(parent, made.label, made.look);
}

/// Paints the label on a worker thread now, at the scale that it shows at, so that the frame that shows it need not.
inline void paintAhead(TrackLabel made)
{
    if (made.label) place(*make<Node>(), made.label, made.look)->paintAhead();
}

} // namespace kestrune
