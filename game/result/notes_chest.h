#pragma once

#include <string>

namespace kestrune {

enum class ChestKind { Small, Middle, Big };

/// The chests come in a cycle of this many.
inline constexpr int chestCycle = 9;

/// An index outside the cycle reads as a small chest.
ChestKind chestKindAt(int index);
std::string chestPicture(ChestKind kind);

/// How far the player is towards a notes chest.
struct NotesChest {
    ChestKind kind = ChestKind::Small;
    ChestKind nextKind = ChestKind::Small;
    int notes = 0;
    int history = 0; ///< the notes spent on earlier chests, which the counters go on showing

    int threshold() const;
    bool isFull() const { return notes >= threshold(); }
    /// At most 100.
    float percent() const;
    /// Where the bar stood before the last `gained` notes; `percent()` when it has no way to go.
    float percentBefore(int gained) const;
    int shownNotes() const;
    int shownGoal() const;
};

NotesChest currentNotesChest();

struct ChestPrize {
    int coins = 0;
    int diamonds = 0;
    bool song = false;

    bool operator==(const ChestPrize&) const = default;
};

/// A chest's prize is picked by a roll from 0 to this.
int highestChestRoll(ChestKind kind);
ChestPrize chestPrize(ChestKind kind, int roll);

} // namespace kestrune
