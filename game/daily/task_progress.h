#pragma once

namespace kestrune {

/// Where the day's play-songs task stands. Its three milestones lie 0, 1 and 5 songs above its level.
struct TaskProgress {
    static constexpr int milestoneCount = 3;

    int level = 0;       ///< the songs that were finished when it was first shown today
    int rewardLevel = 0; ///< the songs that were finished at the last claim
    int songsPlayed = 0;

    /// Milestones count from 0.
    int songsFor(int milestone) const;
    bool isReached(int milestone) const { return songsPlayed >= songsFor(milestone); }
    bool isClaimed(int milestone) const { return rewardLevel >= songsFor(milestone); }
    bool isClaimable(int milestone) const { return isReached(milestone) && !isClaimed(milestone); }
    /// -1 when there is nothing to claim.
    int highestClaimable() const;
    int claimableCoins() const;
    /// How full its bar is.
    float percent() const;
};

/// The first two milestones pay coins, and the third a song.
inline constexpr int taskCoins[] = {50, 100};

} // namespace kestrune
