/*
 * Starts a new day and keeps the counters that live for one day. The clock tick passes the local
 * day of the month to setCurDay, which compares it with the saved one and, on a change, counts the
 * day, clears the diamond video claims, puts the daily keys back to their starting values and
 * tells the listeners last. The same tick moves the server time forward once it is known.
 */
#include "game/state/game_data.h"

#include "engine/core/notifications.h"
#include "engine/core/wall_clock.h"
#include "game/events/pass_card_manager.h"
#include "game/platform/function_library.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/notices.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

// Lies outside the real slots, which start at 1, so diamondVideoKey finds no key for it and no
// single claim is counted before the clearing.
constexpr int allSlots = -1;

/// Writes the value of a fresh install under each key.
void reset(const auto&... keys)
{
    (keys.write(keys.fallback), ...);
}

void resetDailyState()
{
    reset(key::fullAdsLeft, key::freeCoinsLeft, key::coinVideosLeft, key::diamondVideosLeft, key::wheelVideosLeft);
    reset(key::songsToday, key::signInsLeft, key::signInVideosLeft, key::turntableDailyFree);
    reset(key::taskLevel, key::taskRewardLevel, key::dailyRecom, key::recomSongId);
    key::dailyPopSign.reset();

    // The song list has no fixed starting value; it is asked for afresh each day, while the flags
    // beside it just go back to theirs.
    key::challengeSongs.write(SongRecordManager::getInstance()->getDailyChallengeSongStr());
    reset(key::challengeRewardTaken, key::challengeShown, key::challengeCompleted, key::challengeReddot);

    PassCardManager::getInstance()->setDayIsFirstOpenPassCard(true);
    reset(key::showPasscard);
    key::halloweenTask.write(0, 0);
    key::christmasDaily.reset();
    reset(key::christmasSign, key::christmasVideo, key::christmasPlay);
}

const TrackedKey<int>* diamondVideoKey(int slot)
{
    // Slots count from 1 and the array from 0, so slot 1 reads element 0. Callers must expect null
    // for the rest.
    return slot >= 1 && slot <= std::ssize(key::diamondVideoClaims) ? &key::diamondVideoClaims[slot - 1] : nullptr;
}

int secondsUntilReminder(const std::tm& now)
{
    // Aims at 19:00 from 12:00 to 18:59 and at noon otherwise. At 20:00 the distance to noon is
    // 43200 - 72000 = -28800 seconds; adding a day gives 57600, which is noon tomorrow. A target
    // less than a minute away also moves to the next day.
    const int hour = now.tm_hour >= 12 && now.tm_hour <= 18 ? 19 : 12;
    int delay = hour * secondsPerHour - secondsSinceMidnight(now);
    if (delay < secondsPerMinute) delay += secondsPerDay;
    return delay + secondsPerMinute;
}

} // namespace

void GameData::setCurDay(int day)
{
    // The tick calls this again and again, so this is the usual way out. The day is compared for
    // equality, so a clock set back also starts a new day.
    if (day == key::curDay.read()) return;
    if (!key::newDay.read()) key::newDay.write(true);
    const int days = getAllDay();
    // A negative count means that no day was counted yet: the first day becomes 0, the next 1.
    key::allDay.write(days < 0 ? 0 : saturatingAdd(days, 1));
    key::curDay.write(day);
    setGetDiamondByShowVideoCount(allSlots);
    resetDailyState();
    notify(notice::dayChanged);
}

void GameData::onTimeUpdate(float)
{
    if (mServerTime > 0) {
        // The exchange sets the flag while reading it, so the two notices go out on the first tick
        // that has a server time and not on the following ones.
        if (!std::exchange(mServerTimeAnnounced, true)) {
            notify(notice::updateActivityBtn);
            notify(notice::updateTaskDot);
        }
        // One call counts as one second, whatever the argument says, so the caller has to tick
        // once a second.
        mServerTime = saturatingAdd(mServerTime, 1);
    }
    setCurDay(localTime().tm_mday);
}

void GameData::setFreeGetCoinCount(int left)
{
    key::freeCoinsLeft.write(std::max(left, 0));
}

void GameData::setPlayAdGetCoinCount(int left)
{
    key::coinVideosLeft.write(std::max(left, 0));
}

void GameData::setPlayAdGetDiamontCount(int left)
{
    key::diamondVideosLeft.write(std::max(left, 0));
}

void GameData::setPlayAdGetTurntableCount(int left)
{
    key::wheelVideosLeft.write(std::max(left, 0));
}

void GameData::setCurDayPlaySongNum(int delta)
{
    // Zero or a negative delta clears the count rather than lowering it.
    key::songsToday.write(delta > 0 ? saturatingAdd(getCurDayPlaySongNum(), delta) : 0);
}

int GameData::getDailyRewardNum() const
{
    return std::max(key::signInsLeft.read(), 0);
}

int GameData::getDailyRewardVideoNum() const
{
    return std::max(key::signInVideosLeft.read(), 0);
}

void GameData::setDailySignNumber(int days)
{
    constexpr int lastDay = 6;
    const int day = saturatingAdd(getDailySignNumber(), days);
    // The stored day runs up to 6. Going past it starts again at 0 without carrying the rest: 5
    // plus 4 gives 0, not 2.
    key::dailySignNumber.write(day > lastDay ? 0 : day);
}

int GameData::getGetDiamondByShowVideoCount(int slot) const
{
    const auto* claims = diamondVideoKey(slot);
    return claims ? claims->read() : 0;
}

void GameData::setGetDiamondByShowVideoCount(int slot)
{
    if (const auto* claims = diamondVideoKey(slot)) claims->write(saturatingAdd(claims->read(), 1));
    if (slot != allSlots) return;
    for (const auto& claims : key::diamondVideoClaims)
        reset(claims);
}

void GameData::onSendAndroidMassageTime() const
{
    FunctionLibrary::getInstance()->setAndroidMassageTime(secondsUntilReminder(localTime()));
}

} // namespace kestrune
