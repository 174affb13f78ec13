#pragma once

#include "engine/core/property.h"
#include "game/events/activity_reward_dialog.h"

#include <string>
#include <vector>

namespace kestrune {

class GCCsvHelper;

/// A row of the event's progress table (data/ActivityReward.csv) or of its rank table (data/ActivityRankReward.csv).
struct VARankReward {
    KESTRUNE_PROPERTY(int, Index);  ///< a progress row's claim is saved under it
    KESTRUNE_PROPERTY(int, Number); ///< the goods that a progress row needs
    KESTRUNE_PROPERTY(int, RewardGold);
    KESTRUNE_PROPERTY(int, RewardDiamond);
    KESTRUNE_PROPERTY(int, BannerId);
    KESTRUNE_PROPERTY(int, PictureId);
    KESTRUNE_PROPERTY(int, SongId); ///< `RewardBundle::anySong` for a locked song chosen when it is given
    KESTRUNE_PROPERTY(int, SkinId);
    KESTRUNE_PROPERTY(int, HeadBgId);
    KESTRUNE_PROPERTY(std::string, IconBoxStr); ///< the picture of the row on the event page

public:
    RewardBundle bundle() const;
};

struct VAReward : VARankReward {
    KESTRUNE_PROPERTY(bool, IsReward); ///< claimed
};

/// A row of data/PassCardReward.csv.
struct PCReward {
    KESTRUNE_PROPERTY(int, Index);
    KESTRUNE_PROPERTY(int, CurType); ///< 0 for everyone; any other value for owners of the pass card
    KESTRUNE_PROPERTY(int, Number);  ///< the season's notes that it needs
    KESTRUNE_PROPERTY(int, RewardGold);
    KESTRUNE_PROPERTY(int, RewardDiamond);
    KESTRUNE_PROPERTY(int, BannerId);
    KESTRUNE_PROPERTY(int, PictureId);
    KESTRUNE_PROPERTY(int, SongId);
    KESTRUNE_PROPERTY(int, SkinId);
    KESTRUNE_PROPERTY(int, HeadBgId);
    KESTRUNE_PROPERTY(int, RemoveAd);
    KESTRUNE_PROPERTY(std::string, IconBoxStr);
    KESTRUNE_PROPERTY(bool, IsUnlock); ///< claimed

public:
    RewardBundle bundle() const;
};

/// No table keeps more rows; later ones are dropped.
inline constexpr int rewardTableRows = 100;

/// The rows after the header, columns by position; an empty or unreadable cell reads as 0.
std::vector<VAReward> readEventRewardTable(const GCCsvHelper& table);
std::vector<PCReward> readPassCardTable(const GCCsvHelper& table);

} // namespace kestrune
