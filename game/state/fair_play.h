#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

/// The counters that leaderboards rank by, at one moment of the server's clock.
struct FairPlayRecord {
    bool cheater = false;
    int serverTime = 0;
    int weekIndex = 0;
    int weekNotes = 0;
    int monthIndex = 0;
    int monthNotes = 0;
    int allNotes = 0;
    std::string coinKey; ///< names the goods of the open event; empty without one
    int goods = 0;
};

std::string formatFairPlayRecord(const FairPlayRecord& record);
std::optional<FairPlayRecord> parseFairPlayRecord(std::string_view text);

/// Whether a counter grew faster than anyone can play since the `reference`, the last accepted upload. Without one only
/// the caps apply. `eventStart` is the server time at which the open event began, if one is open.
bool grewImplausibly(const FairPlayRecord& now, const std::optional<FairPlayRecord>& reference,
                     std::optional<int> eventStart);

/// Leaderboard weeks turn on Sunday at 16:00 UTC.
int rankWeekAt(int serverTime);
/// The first second of that week.
int rankWeekStart(int week);
/// Leaderboard months follow the device's calendar.
int rankMonthAt(int serverTime);

} // namespace kestrune
