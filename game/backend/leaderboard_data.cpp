/*
 * Holds the three note boards and fills them from the backend's replies. takeReply reads the
 * lines, saves the entry score, merges the player's own line and stores the result, padding the
 * slots left over. Readers then ask by slot and board, and numbers out of range are caught here.
 */
#include "game/backend/leaderboard_data.h"

#include "engine/io/json.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/state/game_data.h"

#include <algorithm>

namespace kestrune {
namespace {

bool isSlot(int slot)
{
    return slot >= 0 && slot < boardSize;
}

int boardNamed(std::string_view name)
{
    // The position in the name list is the board's number, so "weekranknew" gives 1, WeekBoard;
    // the list and the enum must keep the same order. An unknown name counts as the all-time
    // board.
    const auto found = std::ranges::find(noteBoardNames, name);
    return found == noteBoardNames.end() ? AllTimeBoard : static_cast<int>(found - noteBoardNames.begin());
}

} // namespace

LeaderboardData* LeaderboardData::getInstance()
{
    static LeaderboardData instance;
    return &instance;
}

const LeaderboardData::Board& LeaderboardData::boardAt(int board) const
{
    return mBoards[isNoteBoard(board) ? board : AllTimeBoard];
}

RankItemInfo LeaderboardData::getRankFromIndex(int slot, int board) const
{
    return isSlot(slot) ? boardAt(board)[slot] : RankItemInfo{};
}

void LeaderboardData::setRankFromIndex(int slot, const RankItemInfo& item, int board)
{
    // Unlike the getters, writing to an unknown board does nothing, so it can't overwrite the
    // all-time board.
    if (isSlot(slot) && isNoteBoard(board)) mBoards[board][slot] = item;
}

int LeaderboardData::getMyRank(int board) const
{
    const Board& lines = boardAt(board);
    const std::string me = RuskavenClientLibrary::getInstance()->getRusKavenPlayerID();
    const auto mine = std::ranges::find(lines, me, &RankItemInfo::uid);
    return mine == lines.end() ? 0 : static_cast<int>(mine - lines.begin()) + 1;
}

int LeaderboardData::ownNotes(int board)
{
    if (board == WeekBoard) return gameData().getNoteNumberWeek();
    return board == MonthBoard ? gameData().getNoteNumberMonth() : gameData().getNoteRank();
}

int LeaderboardData::takeReply(std::string_view boardName, std::string_view json)
{
    const int board = boardNamed(boardName);
    const Json reply = Json::parse(json);
    if (!reply.isArray()) return board;

    RankItemInfo blank;
    RankItemInfo own = ownRankItem(ownNotes(board));
    blank.rankType = own.rankType = board;
    RankList list = readRankList(reply, blank);
    // Comes before the merge, because the score must be that of the list as received, without the
    // player's own line.
    saveThreshold(board, list);
    mergeOwnItem(list, own);
    setBoard(board, list, blank);
    return board;
}

void LeaderboardData::setBoard(int board, const RankList& list, const RankItemInfo& blank)
{
    // Runs over all slots, so lines of a longer earlier list don't linger behind a shorter one.
    for (int slot = 0; slot < boardSize; ++slot)
        setRankFromIndex(slot, slot < std::ssize(list) ? list[slot] : blank, board);
}

void LeaderboardData::saveThreshold(int board, const RankList& received)
{
    // A list that is not full can be entered with a score of 1; a full one asks for the score of
    // its last line.
    gameData().setRankHundred(received.size() < boardSize ? 1 : received.back().score, board);
}

} // namespace kestrune
