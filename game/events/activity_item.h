#pragma once

#include "engine/core/property.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrune {

/// One of the backend's timed events. Times are the server's epoch seconds.
struct ActivityItem {
    KESTRUNE_PROPERTY(std::string, Name);
    KESTRUNE_PROPERTY(int, ActivityType);
    KESTRUNE_PROPERTY(std::string, TagStr); ///< joined to a row's index, it names a progress reward's claim
    KESTRUNE_PROPERTY(bool, IsEnable);
    KESTRUNE_PROPERTY(bool, HasEffectiveTime);
    KESTRUNE_PROPERTY(int, EffectiveStartTime);
    KESTRUNE_PROPERTY(int, EffectiveEndTime);
    KESTRUNE_PROPERTY(int, StartTime);
    KESTRUNE_PROPERTY(int, EndTime);
    KESTRUNE_PROPERTY(std::string, RankCode); ///< the name of its board
    KESTRUNE_PROPERTY(std::string, CoinKey);  ///< the name of its goods in the cloud copy
    KESTRUNE_PROPERTY(std::string, SongStr);  ///< the tag of its songs
    KESTRUNE_PROPERTY(int, ActId);            ///< the key of everything saved for it
};
using ActivityList = std::vector<std::unique_ptr<ActivityItem>>;

/// One line of an event's board.
struct ActivityRankItemInfo {
    int index = 0; ///< its place, from 0
    std::string userId;
    int score = 0;
    std::string country;
    std::string name;
    int profileID = 0;
    int bannerID = 0;
    int headBgID = 0;
};

} // namespace kestrune
