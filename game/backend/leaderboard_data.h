#pragma once

#include "engine/core/property.h"
#include "game/backend/keys.h"
#include "game/backend/ranking.h"

#include <array>

namespace kestrune {

enum NoteBoard : int { AllTimeBoard, WeekBoard, MonthBoard };
/// What the backend calls them.
inline constexpr std::array<const char*, 3> noteBoardNames = {"totalrank", "weekranknew", "monthranknew"};
constexpr bool isNoteBoard(int board)
{
    return board >= AllTimeBoard && board <= MonthBoard;
}

/// The three note boards as last received. To the getters, an unknown board number is the all-time board.
class LeaderboardData {
public:
    static LeaderboardData* getInstance();

    /// Slots run from 0 to 99; those after the last line are empty.
    RankItemInfo getRankFromIndex(int slot, int board) const;
    void setRankFromIndex(int slot, const RankItemInfo& item, int board);
    /// The player's place from 1; 0 when they are not on the board.
    int getMyRank(int board) const;
    /// The player's notes that count for a board.
    static int ownNotes(int board);

    /// Stores the backend's reply with the player's own count merged in, and answers the board's number. A reply that
    /// is no array changes nothing.
    int takeReply(std::string_view boardName, std::string_view json);
    /// Stores a list as it is and empties the slots after it.
    void setBoard(int board, const RankList& list, const RankItemInfo& blank);
    /// Saves the score that it takes to get on a board that arrived as this list.
    static void saveThreshold(int board, const RankList& received);

    KESTRUNE_PROPERTY(int, RankType, WeekBoard); ///< the page's tab
    KESTRUNE_PROPERTY(int, LastUpload);
    KESTRUNE_SAVED_PROPERTY(int, NoteNumA, key::noteNumA); ///< the lifetime notes before the last song
    KESTRUNE_SAVED_PROPERTY(int, NoteNumB, key::noteNumB);
    KESTRUNE_SAVED_PROPERTY(int, NoteNumC, key::noteNumC); ///< the notes of the last song

private:
    using Board = std::array<RankItemInfo, boardSize>;
    const Board& boardAt(int board) const;

    std::array<Board, noteBoardNames.size()> mBoards;
};

} // namespace kestrune
