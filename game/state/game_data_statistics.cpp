/*
 * Stores the lifetime totals and turns some of them into analytics events. Setters for revives,
 * started songs, ad unlocks and passed songs save the new total and then look it up in a milestone
 * table; the other totals are only saved. The last song's result and the number of results shown
 * stay in members and are not saved here.
 */
#include "game/state/game_data.h"

#include "game/platform/firebase_analytics_service.h"
#include "game/state/saturate.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

enum MilestoneKind { Revives, SongsStarted, AdUnlocks, SongsPassed };

// A row matches by equality, not by threshold: a total that goes from 1 straight to 3 sends
// nothing for 2. Callers therefore have to pass every step.
struct Milestone {
    int kind;
    int total;
    const char* event;
    // Sent in addition to event, not in its place; null means the row has no first-day variant.
    const char* firstDayEvent = nullptr;
};

constexpr Milestone milestones[] = {
    {Revives, 1, "revive_sum_1", "revive_day1_1"},
    {Revives, 2, "revive_sum_2", "revive_day1_2"},
    {Revives, 3, "revive_sum_3", "revive_day1_3"},
    {Revives, 6, "revive_sum_4", "revive_day1_6"},
    {SongsStarted, 2, "levelstart_sum_2", "levelstart_day1_2"},
    {SongsStarted, 3, "levelstart_sum_3", "levelstart_day1_3"},
    {SongsStarted, 5, "levelstart_sum_5", "levelstart_day1_5"},
    {SongsStarted, 9, "levelstart_sum_9", "levelstart_day1_9"},
    {SongsStarted, 17, "levelstart_sum_17", "levelstart_day1_17"},
    {AdUnlocks, 1, "unlocksong_sum_1", "unlocksong_day1_1"},
    {AdUnlocks, 2, "unlocksong_sum_2"},
    {AdUnlocks, 4, "unlocksong_sum_4"},
    {SongsPassed, 1, "complete_sum_1"},
    {SongsPassed, 2, "complete_sum_2"},
    {SongsPassed, 4, "complete_sum_4"},
    {SongsPassed, 9, "complete_sum_9"},
};

} // namespace

void GameData::setAllRelive(int count)
{
    // A negative count is saved as 0, but the lookup below gets it unchanged; no row has a total
    // under 1, so it sends nothing.
    key::allRelive.write(std::max(count, 0));
    onFirebaseEvent_New(Revives, count);
}

void GameData::setAllPlay(int count)
{
    key::allPlay.write(std::max(count, 0));
    onFirebaseEvent_New(SongsStarted, count);
}

void GameData::setAllUnlockAD(int count)
{
    key::allUnlockAd.write(std::max(count, 0));
    onFirebaseEvent_New(AdUnlocks, count);
}

void GameData::setAllPass(int count)
{
    key::allPass.write(std::max(count, 0));
    onFirebaseEvent_New(SongsPassed, count);
}

void GameData::setAllVideo(int count)
{
    key::allVideo.write(std::max(count, 0));
}

void GameData::setAllUnlockCoin(int count)
{
    key::allUnlockCoin.write(std::max(count, 0));
}

void GameData::setAllUnlockDiamond(int count)
{
    key::allUnlockDiamond.write(std::max(count, 0));
}

void GameData::setAllOver(int count)
{
    key::allOver.write(std::max(count, 0));
}

void GameData::setAllFullAD(int count)
{
    key::allFullAd.write(std::max(count, 0));
}

void GameData::setThreeStarCount(int delta)
{
    // Takes an increment where the setters above take the new total: 12 stored and a delta of 1
    // give 13.
    key::threeStarCount.write(saturatingAdd(getThreeStarCount(), delta));
}

void GameData::onFirebaseEvent_New(int kind, int value)
{
    const FirebaseAnalyticsService& analytics = *FirebaseAnalyticsService::getInstance();
    for (const Milestone& milestone : milestones) {
        if (milestone.kind != kind || milestone.total != value) continue;
        // For Revives with value 2 on day 1, revive_day1_2 goes out first and revive_sum_2
        // follows; on later days only revive_sum_2 is sent.
        if (milestone.firstDayEvent && getAllDay() == 1) analytics.trackEvent(milestone.firstDayEvent);
        analytics.trackEvent(milestone.event);
    }
}

void GameData::onFirebaseEvent(int kind, int value)
{
    // This numbering is separate from MilestoneKind, which ends at 3. Other kinds do nothing here.
    constexpr int gameOver = 5;
    if (kind == gameOver && !key::gameOverReached.read(value)) key::gameOverReached.write(value, true);
}

void GameData::setSongUnlockTrack(int songId, std::string_view method)
{
    // Names and values are joined in the same order, so song 1001 with method "video" gives
    // "1001;video" for "song_id;method".
    FirebaseAnalyticsService::getInstance()->trackMultiEvent("Song_Unlock", "song_id;method",
                                                             fmt::format("{};{}", songId, method));
}

void GameData::setGameOverData(int stars, float score, bool newRecord, bool showFullAd, int diamonds, int coins)
{
    mGetStarCount = stars;
    mCurSongScore = score;
    mIsNewJilu = newRecord;
    mIsShowFullAd = showFullAd;
    mGetDiamondCount = diamonds;
    mGetGlodCount = coins;
}

void GameData::setCurOpenOver(int delta)
{
    // A negative count is lifted to 0 before the addition: -1 with a delta of 1 gives 1, not 0.
    mResultsShown = saturatingAdd(std::max(mResultsShown, 0), delta);
}

} // namespace kestrune
