/*
 * Computes the carousel's next slot and half-step distance; with four slots, 3 leads to 2 and 1 to
 * 4.
 */
#include "game/shop/pack_carousel.h"

#include <cmath>

namespace kestrune {

int nextSlot(int slot, int slotCount)
{
    return slot < 2 ? slotCount : slot - 1;
}

float halfStepDistance(float fromX, float toX)
{
    const int from = static_cast<int>(fromX);
    return static_cast<float>((static_cast<int>(toX) - from) / 2);
}

} // namespace kestrune
