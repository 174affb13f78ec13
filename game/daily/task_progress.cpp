/*
 * Derives what is due, and how full the bar is, from the three counts, storing nothing.
 */
#include "game/daily/task_progress.h"

#include "game/state/saturate.h"

namespace kestrune {

int TaskProgress::songsFor(int milestone) const
{
    constexpr int aboveLevel[milestoneCount] = {0, 1, 5};
    return saturatingAdd(level, aboveLevel[milestone]);
}

int TaskProgress::highestClaimable() const
{
    // Searched from the top down, as a lower milestone may be due as well.
    int milestone = milestoneCount - 1;
    while (milestone >= 0 && !isClaimable(milestone))
        --milestone;
    return milestone;
}

int TaskProgress::claimableCoins() const
{
    return (isClaimable(0) ? taskCoins[0] : 0) + (isClaimable(1) ? taskCoins[1] : 0);
}

float TaskProgress::percent() const
{
    if (isReached(2)) return 100;
    // Halfway between the first two marks on TaskDialog's bar.
    if (!isReached(1)) return 25;
    return static_cast<float>(songsPlayed - level + 1) / static_cast<float>(songsFor(2)) * 50 + 50;
}

} // namespace kestrune
