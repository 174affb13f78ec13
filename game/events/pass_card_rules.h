#pragma once

#include "game/events/reward_tables.h"

// The pass card's rules, as functions of its rows and counts.
namespace kestrune::pass_card {

/// Notes per draw of the endless bank.
inline constexpr int notesPerDraw = 1000;

struct Counts {
    int total = 0;     ///< the season's committed notes
    int committed = 0; ///< the total at the last accepted commit
    int added = 0;     ///< by songs since then
    bool bankOpen = false;
    int bank = 0; ///< notes in the endless bank
};

/// The `Number` of the last row, 0 without rows.
int lastThreshold(const std::vector<PCReward>& rows);
/// Takes the notes that songs explain, or goes back to the last commit; opens the bank once the last row is reached.
Counts commit(Counts counts, const std::vector<PCReward>& rows);
/// The next threshold above the total; after the last row, every further 1000 notes.
int nextThreshold(int total, const std::vector<PCReward>& rows);
/// The thresholds of the levels, in order: a row counts only above the last one kept.
std::vector<int> levelThresholds(const std::vector<PCReward>& rows);
/// One level for each distinct threshold reached, and one for each 1000 notes after the last.
int level(int total, const std::vector<PCReward>& rows);
/// Draws the bank holds.
int drawsAvailable(int bank);
/// What the draw after `drawsTaken` draws gives, from a roll of the engine's uniform generator for its kind.
struct Draw {
    int gold = 0;
    int diamonds = 0;
};
/// The kind of the next draw: 0, 1 or 2.
int drawKind(int drawsTaken);
/// The range of the roll of a kind, from 0.
int rollRange(int kind);
Draw drawOf(int kind, int roll);

/// The season's seconds left at `now`; none before the server's time is known or after the end.
int secondsLeft(int seasonEnd, int now);
/// "03D 07H": whole days and hours.
std::string timeLeftText(int seconds);

/// What a tap on a row's button does. A claimed row's button takes no taps.
enum class RowTap { Claim, Buy, NotYet };
RowTap freeRowTap(bool reached);
RowTap premiumRowTap(bool reached, bool owned);

/// What the icon of a row says it gives: the first of its rewards that is there.
enum class Prize { Coins, Diamonds, Banner, Picture, Song, Skin, Frame, RemoveAds, Nothing };
Prize prizeOf(const RewardBundle& reward);

/// Where the track opens: the row below the player's level in sight, and how long the way there takes.
struct TrackScroll {
    float offset;  ///< the container's y
    float seconds; ///< of the glide, when it glides
};
TrackScroll trackScroll(int level, float viewHeight, float contentHeight, float windowHeight);

} // namespace kestrune::pass_card
