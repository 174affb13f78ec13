#pragma once

#include "game/backend/game_data_json.h"

// The rules that the note boards and the events' boards share.
namespace kestrune {

class Json;

inline constexpr int boardSize = 100;

/// One line of a board.
struct RankItemInfo : Avatar {
    std::string uid; ///< the backend's player id
    std::string name;
    int rankType = 1; ///< the number of its board
    int score = 0;
};
using RankList = std::vector<RankItemInfo>;

/// The objects of a reply's array, in its order. What an object lacks, or has of another type, stays as in `blank`.
RankList readRankList(const Json& reply, const RankItemInfo& blank);
/// The player as this device knows them.
RankItemInfo ownRankItem(int score);
/// The higher score first, then the lower id; at most `boardSize` lines stay.
void sortAndCut(RankList& list);
/// Puts `own` in place of the player's line, or adds it if it beats the last line, then sorts and cuts. False, with
/// the list as it was, when it does neither.
bool mergeOwnItem(RankList& list, const RankItemInfo& own);

/// The share of all players, in percent, who are thought to be ahead of `own`, given the score of the board's last
/// place. It falls from 100 to 0 as that is reached, and on below 0. `threshold` must not be 0.
float topPercent(float own, float threshold);

} // namespace kestrune
