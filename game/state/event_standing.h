#pragma once

#include <string>

namespace kestrune {

/// Where the player stands in the current collect-goods event.
struct EventStanding {
    bool exists = false; ///< there is a current activity
    bool open = false;   ///< goods can be collected now
    bool ended = false;
    std::string coinKey;
    std::string songTag; ///< of the songs among its rewards
    int startTime = 0;   ///< by the server's clock
    int endTime = 0;
    int goods = 0;
    bool progressRewardDue = false;
    bool rankRewardTaken = false;
    bool rankListUnseen = false;

    bool showsRedDot() const { return progressRewardDue || (ended ? goods > 0 && !rankRewardTaken : rankListUnseen); }
    bool showsEntry() const { return exists && (goods > 0 || open) && (!ended || showsRedDot()); }
};

EventStanding currentEventStanding();

} // namespace kestrune
