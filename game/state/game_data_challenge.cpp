/*
 * Keeps the daily challenge list usable, records results in it and tracks the reward period. The
 * list is a saved string that is parsed for each use and written back whole.
 */
#include "game/state/game_data.h"

#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/daily_challenge.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

constexpr int rewardSeconds = secondsPerHour;

bool canBeChallenged(const ChallengeSong& song)
{
    const SongRecordModel* record = SongRecordManager::getInstance()->getRecord(song.id);
    return record && (record->getIsUnLock() || record->getIsPublic()) && record->getSongTagStr().empty();
}

} // namespace

bool GameData::checkDailyChallengeSongStr() const
{
    // An empty list passes, which is why validateDailyChallengeSongStr tests for empty separately.
    // One failing song replaces the whole list there.
    return std::ranges::all_of(parseChallenge(getDailyChallengeSongStr()), canBeChallenged);
}

void GameData::validateDailyChallengeSongStr()
{
    if (getDailyChallengeSongStr().empty() || !checkDailyChallengeSongStr())
        key::challengeSongs.write(SongRecordManager::getInstance()->getDailyChallengeSongStr());
}

void GameData::completeDailyChallengeSongStr(int songId, int notes)
{
    // Clearing the flag while testing it lets one challenge play record only one result.
    if (!std::exchange(mIsDailyChallengePlay, false)) return;
    std::vector<ChallengeSong> songs = parseChallenge(getDailyChallengeSongStr());
    for (ChallengeSong& song : songs)
        if (song.id == songId) song.notes = notes;
    key::challengeSongs.write(formatChallenge(songs));
}

// This getter also repairs the saved value. With now at 1000, a saved end of 9000 becomes 4600,
// and one of 900 becomes 0.
int GameData::getDailyChallengeRewardTime()
{
    const int saved = key::challengeRewardEnd.read();
    const int now = deviceTime();
    // Turning the clock back does not make the hour longer.
    const int end = saved > now ? std::min(saved, saturatingAdd(now, rewardSeconds)) : 0;
    if (end != saved) setDailyChallengeRewardTime(end);
    return end;
}

int GameData::getDailyChallengeRewardHaveTime()
{
    // An expired reward has end 0, so the difference is negative and is clamped to 0.
    return std::max(getDailyChallengeRewardTime() - deviceTime(), 0);
}

bool GameData::getDailyChallengeReddot() const
{
    if (getIsGetDailyChallengeRewardTime()) return false;
    const auto completed = std::ranges::count_if(parseChallenge(getDailyChallengeSongStr()), &ChallengeSong::completed);
    return completed == challengeSongCount || key::challengeReddot.read();
}

} // namespace kestrune
