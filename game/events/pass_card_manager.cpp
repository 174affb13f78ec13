/*
 * Holds the pass card's rows and answers for its notes, claims and endless bank, asking the
 * `pass_card` rules for thresholds, levels and draws. The single instance reads the table on first
 * use and lays the saved claims over it; the lookups then return pointers into those rows. Counts
 * that have grown are settled by `updatePCRewardNumber`, while claims and draws are recorded as
 * they happen.
 */
#include "game/events/pass_card_manager.h"

#include "engine/core/random.h"
#include "game/state/csv_helper.h"
#include "game/state/game_data.h"

#include <algorithm>

namespace kestrune {

PassCardManager* PassCardManager::getInstance()
{
    static PassCardManager instance;
    return &instance;
}

int PassCardManager::getPassCardTime()
{
    // A season end that is not set reads as no time left.
    if (sSeasonEnd <= 0) return 0;
    return pass_card::secondsLeft(sSeasonEnd, gameData().getServerTime());
}

PassCardManager::PassCardManager()
{
    GCCsvHelper table;
    table.openAndResolveFile("data/PassCardReward.csv");
    mRows = readPassCardTable(table);
    // Claims are saved by the row's own index, not its position: index 3 is kept under
    // `PCReward_3`.
    for (PCReward& row : mRows)
        row.setIsUnlock(key::passCardRowClaimed.read(row.getIndex()));
}

PCReward* PassCardManager::getPCReward(int position)
{
    return position >= 0 && position < getPCRewardCount() ? &mRows[position] : nullptr;
}

PCReward* PassCardManager::getPCRewardByIndex(int index)
{
    const auto found = std::ranges::find(mRows, index, &PCReward::getIndex);
    return found == mRows.end() ? nullptr : &*found;
}

// The first match in table order, or null.
PCReward* PassCardManager::getPCRewardByTypeAndNum(int type, int number)
{
    const auto found = std::ranges::find_if(
        mRows, [&](const PCReward& row) { return row.getCurType() == type && row.getNumber() == number; });
    return found == mRows.end() ? nullptr : &*found;
}

void PassCardManager::updatePCRewardNumber()
{
    // All five counts are read before any is written, so the rules work on one state.
    const pass_card::Counts before{getPCRewardNumber(), getOldPCRewardNumber(), getAddPCRewardNumber(),
                                   getOpenEndlessReward(), getHavePCRewardNumber()};
    // Nothing has changed since the last commit, so repeated calls cost little and write nothing.
    if (before.total == before.committed) return;
    const pass_card::Counts after = pass_card::commit(before, mRows);
    setPCRewardNumber(after.total);
    setOldPCRewardNumber(after.committed);
    setAddPCRewardNumber(after.added);
    setOpenEndlessReward(after.bankOpen);
    setHavePCRewardNumber(after.bank);
}

// A count of notes, where the similarly named method below gives a level.
int PassCardManager::getNextLevelNeedPCRewardNumber() const
{
    return pass_card::nextThreshold(getPCRewardNumber(), mRows);
}

int PassCardManager::getNextLevelPCRewardNumber() const
{
    return pass_card::level(getPCRewardNumber(), mRows);
}

bool PassCardManager::getIsPCReward() const
{
    const int total = getPCRewardNumber();
    const bool owned = getOpenPC();
    return std::ranges::any_of(mRows, [&](const PCReward& row) {
        // `getIsUnlock` means claimed here, as `claimRow` sets it. Type 0 is open to everyone;
        // other types need the card.
        return row.getNumber() <= total && !row.getIsUnlock() && (row.getCurType() == 0 || owned);
    });
}

bool PassCardManager::getPassCardReddot() const
{
    if (getIsFirstOpenPassCard() || getIsPCReward()) return true;
    // The bank lights the dot only with enough notes for a draw, the last threshold reached and
    // the card owned.
    return getHavePCRewardNumber() >= pass_card::notesPerDraw &&
           getPCRewardNumber() >= pass_card::lastThreshold(mRows) && getOpenPC();
}

// Expects at least `notesPerDraw` in the bank, as the price is taken off without a test. The kind
// is read before either count changes.
pass_card::Draw PassCardManager::takeEndlessDraw()
{
    const int kind = getCurPCRewardType();
    setHavePCRewardNumber(getHavePCRewardNumber() - pass_card::notesPerDraw);
    setEndlessRewardLevel(getEndlessRewardLevel() + 1);
    return pass_card::drawOf(kind, randomInt(0, pass_card::rollRange(kind)));
}

// Updates the saved flag for the next start and the loaded row for this session; giving the reward
// is left to the caller.
void PassCardManager::claimRow(PCReward& row)
{
    key::passCardRowClaimed.write(row.getIndex(), true);
    row.setIsUnlock(true);
}

} // namespace kestrune
