#pragma once

#include "game/backend/ranking.h"

#include <optional>

// The desktop backend's boards and weekly activities. All of it follows from the clock.
namespace kestrune::desktop {

/// The computer players of a board. Their scores fall evenly, by ratio, from the best to the lowest.
struct RivalField {
    int count;
    int best;
    int lowest;
};

/// One board in one of its periods.
struct Competition {
    std::string board;    ///< as the game asks for it
    int period;           ///< a new one starts an empty board
    std::string property; ///< the score's name in an upload
    RivalField rivals;
    bool open = true; ///< uploads still count

    std::string id() const { return board + "." + std::to_string(period); }
};

/// The three note boards, and the boards of last week's and this week's activity.
std::vector<Competition> competitionsAt(int time);
/// Also finds the board of an activity that ended long ago.
std::optional<Competition> findCompetition(const std::string& board, int time);
/// The same for a competition every time.
RankList rivalsOf(const Competition& competition);

/// Last week's activity and this week's, as JSON.
std::string activityListAt(int time);

} // namespace kestrune::desktop
