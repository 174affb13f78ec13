/*
 * Holds the reward table of the pass and works out levels, claims and texts from the number of
 * notes. `tableRows` makes a fresh copy of the table, `resolveSongs` puts real songs into it, and
 * the claim functions then judge its rows against a `Standing`. Apart from the constant table
 * there is no shared state; what is already stored or locked is asked of the `SongSource`.
 */
#include "game/events/battle_pass_rules.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune::battle_pass {
namespace {

constexpr float rowStep = 250; // points, the height of a level's row
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 24 * secondsPerHour;

bool isSong(const Reward& reward)
{
    return reward.type == Song || reward.type == AnySong;
}

// Gives a reference into the row, so that `resolveSongs` changes the table itself.
Reward& rewardOf(PassInfo& row, bool premium)
{
    return premium ? row.premium : row.free;
}

} // namespace

// The index is the level, starting with level 0, which needs no notes. If `lastLevel` grows
// without new entries here, the added levels compile but are left with default rewards.
const std::array<Level, lastLevel + 1> levels{{
    {{Coins, 200}, {Skin, 7}},       {{Diamonds, 2}, {AnySong, 0}},    {{AnySong, 0}, {Coins, 400}},
    {{Diamonds, 3}, {Diamonds, 5}},  {{Coins, 400}, {Chest, 500, 5}},  {{Diamonds, 4}, {AnySong, 0}},
    {{AnySong, 0}, {Coins, 400}},    {{Nothing}, {Diamonds, 5}},       {{Coins, 600}, {Chest, 500, 5}},
    {{Nothing}, {AnySong, 0}},       {{AnySong, 0}, {Coins, 400}},     {{Nothing}, {Diamonds, 5}},
    {{Coins, 800}, {Chest, 500, 5}}, {{Nothing}, {AnySong, 0}},        {{AnySong, 0}, {Coins, 400}},
    {{Nothing}, {Diamonds, 5}},      {{Coins, 1000}, {Chest, 500, 5}}, {{Nothing}, {AnySong, 0}},
    {{AnySong, 0}, {Coins, 400}},    {{Nothing}, {Diamonds, 5}},       {{HeadFrame, 1001}, {HeadFrame, 1002}},
}};

int levelOf(int notes)
{
    // Not capped at `lastLevel`, because `chestsEarned` counts the levels beyond it: three levels
    // past the last give three chests.
    return std::max(notes, 0) / notesPerLevel;
}

int nextLevelShown(int level)
{
    return std::min(level + 1, lastLevel);
}

int notesIntoLevel(int notes)
{
    return std::max(notes, 0) % notesPerLevel;
}

int chestsEarned(int level)
{
    return std::max(level - lastLevel, 0);
}

int chestsToOpen(const Standing& standing)
{
    if (!standing.premium) return 0;
    // Five chests earned and two claimed leave three; more claimed than earned gives 0, not a
    // negative count.
    return std::max(chestsEarned(levelOf(standing.notes)) - standing.chestsClaimed, 0);
}

bool isClaimable(const PassInfo& row, bool premiumTrack, const Standing& standing)
{
    // The chest row is settled first, since it depends on the chests left to open and not on
    // reaching the row's level.
    if (row.level == chestRow) return premiumTrack && chestsToOpen(standing) > 0;
    if (levelOf(standing.notes) < row.level) return false;
    if (!premiumTrack) return row.free.type != Nothing && row.freeUnclaimed;
    return row.premium.type != Nothing && standing.premium && row.premiumUnclaimed;
}

int claimableCount(const std::vector<PassInfo>& rows, const Standing& standing)
{
    int count = 0;
    // A level with both tracks open adds 2. Rows above `lastLevel` are left out.
    for (const PassInfo& row : rows)
        if (row.level <= lastLevel) count += isClaimable(row, false, standing) + isClaimable(row, true, standing);
    return count;
}

float openingScroll(const std::vector<PassInfo>& rows, const Standing& standing)
{
    // The first match in row order wins: level 4 gives 250 * 4 = 1000 points. Level 0 is skipped,
    // as it lies at the top, where the scroll starts anyway.
    for (const PassInfo& row : rows)
        if (row.level >= 1 && row.level <= levelOf(standing.notes) &&
            (isClaimable(row, false, standing) || isClaimable(row, true, standing)))
            return rowStep * static_cast<float>(row.level);
    return 0;
}

std::vector<PassInfo> tableRows()
{
    std::vector<PassInfo> rows;
    // Rewards of type `AnySong` still have the value 0 here and name no song until `resolveSongs`
    // has run.
    for (int level = 0; level <= lastLevel; ++level)
        rows.push_back({.level = level, .free = levels[level].free, .premium = levels[level].premium});
    rows.push_back({.level = chestRow, .free = {}, .premium = chestReward});
    return rows;
}

std::string countdownText(std::int64_t secondsLeft)
{
    const std::int64_t left = std::max<std::int64_t>(secondsLeft, 0);
    // 93784 seconds give "01d 02h", 3600 give "00d 01h" and 3599 give "59m 59s". A time already
    // past shows "00m 00s".
    if (left >= secondsPerHour)
        return fmt::format("{:02}d {:02}h", left / secondsPerDay, left % secondsPerDay / secondsPerHour);
    return fmt::format("{:02}m {:02}s", left % secondsPerHour / 60, left % 60);
}

std::vector<SongPick> resolveSongs(std::vector<PassInfo>& rows, SongSource source)
{
    // Collects only choices that `source.stored` did not know yet.
    std::vector<SongPick> picks;
    // Keeps pointers into `rows`, which therefore must not grow or shrink before the second loop
    // is done.
    std::vector<std::pair<PassInfo*, bool>> waiting;
    // The whole free track goes first, so it is served before the premium one when songs run
    // short.
    for (const bool premium : {false, true}) {
        for (PassInfo& row : rows) {
            Reward& reward = rewardOf(row, premium);
            if (row.level > lastLevel || !isSong(reward)) continue;
            // The marker has to be tested before the general non-zero case, which would take it
            // for a song's id.
            if (const int stored = source.stored(row.level, premium); stored == noSongLeft) {
                reward = diamondsInPlaceOfASong;
            } else if (stored != 0) {
                reward.value = stored;
            } else if (reward.value != 0 && source.isLocked(reward.value)) {
                // A fixed song is kept while it is still locked; one the player already has waits
                // for a replacement, like `AnySong`.
                picks.push_back({row.level, premium, reward.value});
            } else {
                waiting.emplace_back(&row, premium);
            }
        }
    }
    for (const auto& [row, premium] : waiting) {
        Reward& reward = rewardOf(*row, premium);
        if (source.candidates.empty()) {
            reward = diamondsInPlaceOfASong;
            // The lack of a song is reported as a choice too, so that it can be stored and met
            // again as `noSongLeft`.
            picks.push_back({row->level, premium, noSongLeft});
            continue;
        }
        // Holds the picked index inside the list: with three candidates, an answer of 3 is taken
        // as 2.
        const int index = std::clamp(source.pick(static_cast<int>(source.candidates.size())), 0,
                                     static_cast<int>(source.candidates.size()) - 1);
        reward.value = source.candidates[index];
        picks.push_back({row->level, premium, reward.value});
        // Keeps two waiting rows from getting the same entry: with three candidates and four rows,
        // the fourth gets diamonds. `source` is a copy, so the caller's list is not shortened.
        source.candidates.erase(source.candidates.begin() + index);
    }
    return picks;
}

} // namespace kestrune::battle_pass
