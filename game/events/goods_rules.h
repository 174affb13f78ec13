#pragma once

#include "game/state/saturate.h"

// The rules that the event's goods and the pass card's notes share.
namespace kestrune {

/// Songs can explain this much more than they were seen to add.
inline constexpr int plausibleSlack = 500;

/// Whether a count may have grown to `total` from what was committed, by what songs added since.
constexpr bool isPlausibleGrowth(int total, int committed, int added)
{
    return total <= saturatingAdd(saturatingAdd(committed, added), plausibleSlack);
}

} // namespace kestrune
