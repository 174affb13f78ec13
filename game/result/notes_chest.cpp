/*
 * Holds the rules of the notes chests: which kind comes when, how many notes it needs and what a
 * roll wins. currentNotesChest takes a snapshot of game data, and the figures for bar and counter
 * are worked out from that copy.
 */
#include "game/result/notes_chest.h"

#include "game/state/game_data.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

using enum ChestKind;

constexpr ChestKind cycle[chestCycle] = {Small, Small, Middle, Small, Small, Middle, Small, Small, Big};
// Indexed by ChestKind, like highestRolls, so both must keep the enum's order.
constexpr int thresholds[] = {400, 500, 600};
constexpr int highestRolls[] = {10, 1, 2};

float percentOf(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole) * 100;
}

} // namespace

ChestKind chestKindAt(int index)
{
    return index >= 0 && index < chestCycle ? cycle[index] : Small;
}

std::string chestPicture(ChestKind kind)
{
    return "eggReward/egg_s_" + std::to_string(static_cast<int>(kind)) + ".png";
}

int NotesChest::threshold() const
{
    return thresholds[static_cast<int>(kind)];
}

float NotesChest::percent() const
{
    return std::min(percentOf(notes, threshold()), 100.f);
}

float NotesChest::percentBefore(int gained) const
{
    const float gain = percentOf(gained, threshold());
    // With 100 of 400 notes and 40 gained, the bar goes back from 25 to 15. With 500 notes it was
    // full before the gain too, so it stays at 100.
    return gain > 0 && percentOf(notes, threshold()) - gain < 100 ? percent() - gain : percent();
}

int NotesChest::shownNotes() const
{
    return saturatingAdd(history, notes);
}

int NotesChest::shownGoal() const
{
    // With a history of 800, 120 notes towards a middle chest read as 920 of 1300.
    return saturatingAdd(history, threshold());
}

NotesChest currentNotesChest()
{
    const GameData& data = gameData();
    return {.kind = chestKindAt(data.getNoteIndex()),
            .nextKind = chestKindAt(saturatingAdd(data.getNoteIndex(), 1)),
            .notes = data.getNoteNumber(),
            .history = data.getNoteHistory()};
}

int highestChestRoll(ChestKind kind)
{
    return highestRolls[static_cast<int>(kind)];
}

// Rolls 0 to 2 of a small chest's 0 to 10 give the diamond. The roll is not checked against
// highestChestRoll.
ChestPrize chestPrize(ChestKind kind, int roll)
{
    if (kind == Small) return roll <= 2 ? ChestPrize{.diamonds = 1} : ChestPrize{.coins = 50};
    if (kind == Middle) return roll == 0 ? ChestPrize{.coins = 150} : ChestPrize{.diamonds = 2};
    if (roll == 0) return {.coins = 250};
    return roll == 1 ? ChestPrize{.diamonds = 3} : ChestPrize{.song = true};
}

} // namespace kestrune
