#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The battle pass's rules, as functions of its table and of what the player has of it. The pass is a track of 21
// levels, one for each 1000 notes, with a free and a premium reward each, and an endless chest after the last.
namespace kestrune::battle_pass {

/// The reward codes of the table, which the saved song choices depend on.
enum RewardType : int {
    Nothing = 0,
    Coins = 1,
    Diamonds = 2,
    Chest = 3,
    Skin = 4,
    HeadFrame = 5,
    Song = 6,
    AnySong = 7
};

struct Reward {
    int type = Nothing;
    int value = 0; ///< coins, diamonds, a skin number, a head frame id or a song id (0: any locked song)
    int extra = 0; ///< the diamonds of a chest
    bool operator==(const Reward&) const = default;
};

inline constexpr int notesPerLevel = 1000;
inline constexpr int lastLevel = 20;
inline constexpr int chestRow = lastLevel + 1;
inline constexpr int rowCount = chestRow + 1;
inline constexpr int skinIdBase = 6000;
/// Stored in place of a song id when no locked song was left to give.
inline constexpr int noSongLeft = 5;
inline constexpr Reward diamondsInPlaceOfASong{Diamonds, 5, 0};
/// The chest beyond the last level, as often as the player passes another 1000 notes.
inline constexpr Reward chestReward{Chest, 500, 5};
/// 20 October 2022, 16:00 UTC: the season ends, in device seconds.
inline constexpr std::int64_t seasonEnd = 1666281600;

struct Level {
    Reward free;
    Reward premium;
};
extern const std::array<Level, lastLevel + 1> levels;

/// One row of the pass screen: a level, or the chest row.
struct PassInfo {
    int level = 0;
    Reward free;
    bool freeUnclaimed = true;
    Reward premium;
    bool premiumUnclaimed = true;
};

/// What the player has of the pass.
struct Standing {
    int notes = 0;
    bool premium = false; ///< bought
    int chestsClaimed = 0;
};

/// The highest level reached; level 0 is reached at once. Above 20 it counts on, one for each chest.
int levelOf(int notes);
/// The level that the progress bar leads to.
int nextLevelShown(int level);
/// Notes on the way to the next 1000.
int notesIntoLevel(int notes);
/// Chests passed beyond the last level, 0 before it.
int chestsEarned(int level);
/// Chests that a premium owner may open now.
int chestsToOpen(const Standing& standing);
/// Whether a track's reward of a row can be claimed now. On the chest row only the premium track has one.
bool isClaimable(const PassInfo& row, bool premiumTrack, const Standing& standing);
/// The rewards of levels 0 to 20 that can be claimed now; chests are not counted.
int claimableCount(const std::vector<PassInfo>& rows, const Standing& standing);
/// Where the screen opens: 250 points for each level before the lowest claimable one above 0; 0 when none is.
float openingScroll(const std::vector<PassInfo>& rows, const Standing& standing);
/// The rows of the table and the chest row, with nothing claimed.
std::vector<PassInfo> tableRows();

/// "05d 13h" while an hour or more is left, then "42m 07s".
std::string countdownText(std::int64_t secondsLeft);

/// A song reward's choice, to save and to mark on the song's record; a `songId` of `noSongLeft` marks nothing.
struct SongPick {
    int level = 0;
    bool premium = false;
    int songId = 0;
    bool operator==(const SongPick&) const = default;
};
struct SongSource {
    /// The id that a track's level stored before, 0 for none.
    std::function<int(int level, bool premium)> stored;
    /// Whether the id is a song of the catalogue that the player has still to unlock.
    std::function<bool(int songId)> isLocked;
    /// Locked, public, ordinary songs in catalogue order, to be given at random.
    std::vector<int> candidates;
    /// An index below `count`, uniform.
    std::function<int(int count)> pick;
};
/// Puts the songs into the rows' song rewards: stored ones first, then the table's own, then random ones for the
/// free track's levels and after them the premium track's. Returns what is newly chosen.
std::vector<SongPick> resolveSongs(std::vector<PassInfo>& rows, SongSource source);

} // namespace kestrune::battle_pass
