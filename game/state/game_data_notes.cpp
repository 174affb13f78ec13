/*
 * Counts the notes a player collects, overall and per ranking week and month, and judges whether
 * those counters grew faster than fair play allows. The present counters are gathered into one
 * record and compared with a reference, which is read from the save at the start and replaced at
 * each update.
 */
#include "game/state/game_data.h"

#include "game/backend/ruskaven_client_library.h"
#include "game/state/base64.h"
#include "game/state/event_standing.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

bool isBoard(int board)
{
    return board >= 0 && board < std::ssize(key::rankHundred);
}

FairPlayRecord countersNow(const GameData& data, const EventStanding& event)
{
    // An event that is missing or closed goes into the record with no coin key and no goods, so
    // its numbers cannot affect the comparison.
    const bool collecting = event.exists && event.open;
    return {.cheater = data.getIsCheater(),
            .serverTime = data.getServerTime(),
            .weekIndex = data.getRankWeekIndex(),
            .weekNotes = data.getNoteNumberWeek(),
            .monthIndex = data.getRankMonthIndex(),
            .monthNotes = data.getNoteNumberMonth(),
            .allNotes = data.getNoteRank(),
            .coinKey = collecting ? event.coinKey : "",
            .goods = collecting ? event.goods : 0};
}

} // namespace

void GameData::setNoteIndex(int index)
{
    constexpr int lastChest = 8;
    // Past chest 8 the index starts over, so 9 becomes 0.
    key::noteIndex.write(index > lastChest ? 0 : index);
}

void GameData::setNoteHistory(int delta)
{
    key::noteHistory.write(saturatingAdd(getNoteHistory(), delta));
}

void GameData::setNoteRank(int delta, bool uploadData)
{
    mNoteRank = saturatingAdd(mNoteRank, delta);
    setIntegerForKey(key::noteRank.name, mNoteRank, uploadData);
}

void GameData::setRankWeekIndex(int index)
{
    // The old index has to be compared before it is overwritten below. The same week keeps its
    // notes, a different one starts from 0.
    if (index != getRankWeekIndex()) setNoteNumberWeek(0);
    key::rankWeekIndex.write(index);
}

void GameData::setRankMonthIndex(int index)
{
    if (index != getRankMonthIndex()) setNoteNumberMonth(0);
    key::rankMonthIndex.write(index);
}

int GameData::getRankHundred(int board) const
{
    // An unknown board reads as board 0, while setRankHundred ignores a score for one.
    return key::rankHundred[isBoard(board) ? board : 0].read();
}

void GameData::setRankHundred(int score, int board)
{
    if (isBoard(board)) key::rankHundred[board].write(score);
}

bool GameData::checkIfCheat() const
{
    const EventStanding event = currentEventStanding();
    const auto eventStart = event.exists && event.open ? std::optional(event.startTime) : std::nullopt;
    return grewImplausibly(countersNow(*this, event), mFairPlayReference, eventStart);
}

void GameData::initAntiCheatData()
{
    resetAntiCheatData(orvuParseData(key::antiCheatData.read()));
}

void GameData::updateAntiCheatData()
{
    const std::string record = formatFairPlayRecord(countersNow(*this, currentEventStanding()));
    key::antiCheatData.write(orvuSaveData(record));
    // Takes the plain text, not the encoded one, and parses it just as initAntiCheatData does with
    // the decoded save.
    resetAntiCheatData(record);
}

void GameData::resetAntiCheatData(std::string_view record)
{
    mFairPlayReference = parseFairPlayRecord(record);
    // Settled before the fallback below, so a reference built from the present counters never
    // marks the player by itself.
    mIsCheater = mFairPlayReference && mFairPlayReference->cheater;
    if (!mFairPlayReference && RuskavenClientLibrary::getInstance()->hasPlayerId())
        mFairPlayReference = countersNow(*this, currentEventStanding());
}

} // namespace kestrune
