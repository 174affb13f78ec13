#pragma once

#include "engine/core/geometry.h"
#include "game/events/battle_pass_rules.h"

// The battle pass as the game state keeps it.
namespace kestrune::battle_pass {

/// What the player has of the pass now.
Standing currentStanding();
/// The rows with their claim flags. With `Songs::Chosen` every song reward names its song, and songs chosen now are
/// saved and marked as the pass's; without, they stay as the table has them.
enum class Songs { AsInTable, Chosen };
std::vector<PassInfo> currentRows(Songs songs);

/// The row with its claim flags as saved now.
PassInfo withSavedFlags(PassInfo row);
/// Marks a track's reward of a row claimed, or counts an opened chest, and then gives it. False, with nothing changed,
/// when it cannot be claimed now.
bool claim(const PassInfo& row, bool premiumTrack);
/// Gives a reward: coins and diamonds fly in from `from` (in the window) and are credited as they land; a skin, a
/// head frame or a song is owned at once and a skin or a song is shown in its pop-up.
void grant(const Reward& reward, Vec2 from);

} // namespace kestrune::battle_pass
