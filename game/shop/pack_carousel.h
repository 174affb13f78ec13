#pragma once

#include "engine/core/geometry.h"

#include <span>

namespace kestrune {

/// Where the cards of a pack's carousel stand. Slots count from 1 at the left; the centre is slot 3.
struct CarouselSlots {
    std::span<const float> x;
    std::span<const float> scale;
    std::span<const int> depth; ///< empty when the cards keep the order in which they were made
    int count() const { return static_cast<int>(x.size()); }
};

inline constexpr int centreSlot = 3;
/// A card stays this long in its slot, then takes this long to move on.
inline constexpr float carouselRestSeconds = 7.75f;
inline constexpr float carouselStepSeconds = 0.25f;

/// Every card moves one slot to the left; the leftmost comes back at the right end.
int nextSlot(int slot, int slotCount);

/// How far a card of the depth carousel moves in the first half of its step, toward slot `to`: half the way from
/// its place, both rounded toward zero as whole points.
float halfStepDistance(float fromX, float toX);

} // namespace kestrune
