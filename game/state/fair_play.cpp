/*
 * Judges whether ranked counters rose faster than a fixed hourly rate allows, and numbers the
 * leaderboard's weeks and months. A record is saved as text, parsed back later and passed to
 * `grewImplausibly` as the reference for newer counters. A counter that still runs in the same
 * period is measured by its growth since the reference; one that has started again is measured
 * from the start of its period or event.
 */
#include "game/state/fair_play.h"

#include "engine/core/wall_clock.h"
#include "game/state/calendar.h"
#include "game/state/saturate.h"
#include "game/state/text.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr std::int64_t rankEpoch = 1665331200; // 9 October 2022, 16:00 UTC
constexpr int notesPerHour = 50'000;
constexpr int goodsPerHour = 20'000;
constexpr int cap = 1'999'999;

/// Without time to measure against, nothing is too fast.
bool tooFast(std::int64_t gain, std::int64_t seconds, int perHour)
{
    // Multiplies in 64 bits before dividing, so that short spans keep their share: 60 seconds at
    // 50,000 an hour allow 833.
    const int allowance = saturate(seconds * perHour / secondsPerHour);
    return allowance >= 1 && gain > allowance;
}

/// For a count that began at 0 since the reference was taken.
bool tooMany(int count, std::int64_t seconds, int perHour)
{
    return count > cap || tooFast(count, seconds, perHour);
}

/// The seconds since 01:00 on day 1 of a week or a month. Days are local, hours are UTC.
int secondsIntoPeriod(int day, const std::tm& local)
{
    const int utcOffsetHours = static_cast<int>(local.tm_gmtoff / secondsPerHour);
    // Taking off the UTC offset turns the local time of day into UTC. At UTC+8, 10:00 on day 2
    // gives 86400 + 36000 - 32400 = 90000 seconds, or 25 hours. Early on day 1 the result can be
    // negative, and then only the cap applies.
    return (day - 1) * secondsPerDay + secondsSinceMidnight(local) - (utcOffsetHours + 1) * secondsPerHour;
}

} // namespace

std::string formatFairPlayRecord(const FairPlayRecord& record)
{
    // The order must match `parseFairPlayRecord`, which also demands the closing 1. A ";" inside
    // `coinKey` would add a field and make the record unreadable.
    return fmt::format("{:d};{};{};{};{};{};{};{};{};1", record.cheater, record.serverTime, record.weekIndex,
                       record.weekNotes, record.monthIndex, record.monthNotes, record.allNotes, record.coinKey,
                       record.goods);
}

std::optional<FairPlayRecord> parseFairPlayRecord(std::string_view text)
{
    constexpr std::size_t fieldCount = 10;
    const std::vector<std::string> fields = split(text, ";");
    if (fields.size() != fieldCount || leadingInt(fields.back()) < 1) return std::nullopt;
    const auto number = [&](int index) { return leadingInt(fields[index]); };
    return FairPlayRecord{.cheater = number(0) == 1,
                          .serverTime = number(1),
                          .weekIndex = number(2),
                          .weekNotes = number(3),
                          .monthIndex = number(4),
                          .monthNotes = number(5),
                          .allNotes = number(6),
                          .coinKey = fields[7],
                          .goods = number(8)};
}

bool grewImplausibly(const FairPlayRecord& now, const std::optional<FairPlayRecord>& reference,
                     std::optional<int> eventStart)
{
    if (!reference) return std::max({now.weekNotes, now.monthNotes, now.allNotes, now.goods}) > cap;

    const std::int64_t serverTime = now.serverTime;
    const auto grewTooFast = [&](int FairPlayRecord::*count, int perHour) {
        // Half an hour at 50,000 allows 25,000 more notes, so a rise from 10,000 to 36,000 fails.
        return tooFast(std::int64_t{now.*count} - (*reference).*count, serverTime - reference->serverTime, perHour);
    };
    const std::tm local = localTime(serverTime);
    const auto periodFails = [&](int FairPlayRecord::*index, int FairPlayRecord::*notes, int day) {
        if (now.*index < 1) return false;
        // Under a new index the count began again at 0, so the reference's notes say nothing about
        // it.
        if (now.*index == (*reference).*index) return grewTooFast(notes, notesPerHour);
        return tooMany(now.*notes, secondsIntoPeriod(day, local), notesPerHour);
    };

    // `tm_wday` has Sunday as 0; here the week runs from Monday, 1, to Sunday, 7.
    const int weekday = local.tm_wday == 0 ? 7 : local.tm_wday;
    if (periodFails(&FairPlayRecord::weekIndex, &FairPlayRecord::weekNotes, weekday)) return true;
    if (periodFails(&FairPlayRecord::monthIndex, &FairPlayRecord::monthNotes, local.tm_mday)) return true;
    if (now.allNotes >= 1 && grewTooFast(&FairPlayRecord::allNotes, notesPerHour)) return true;
    if (!eventStart) return false;
    if (now.coinKey == reference->coinKey) return grewTooFast(&FairPlayRecord::goods, goodsPerHour);
    return tooMany(now.goods, serverTime - *eventStart, goodsPerHour);
}

int rankWeekAt(int serverTime)
{
    // Week 0 begins at `rankEpoch`; eight days later, 8 / 7 gives week 1.
    return static_cast<int>((serverTime - rankEpoch) / secondsPerDay / 7);
}

int rankWeekStart(int week)
{
    return saturate(rankEpoch + std::int64_t{week} * 7 * secondsPerDay);
}

int rankMonthAt(int serverTime)
{
    const std::tm now = localTime(serverTime);
    const std::tm first = localTime(rankEpoch);
    // The month of `rankEpoch` is 1, so January 2023 gives 12 + 0 - 9 + 1 = 4.
    return (now.tm_year - first.tm_year) * 12 + now.tm_mon - first.tm_mon + 1;
}

} // namespace kestrune
