/*
 * Brings the player's state up at launch, settles the day and then starts what runs on. In
 * initData the channel facts come before the song records, which read them, and the day's counters
 * are settled before the ads start. Values go to members and to the store side by side, so later
 * code can work from memory.
 */
#include "game/state/game_data.h"

#include "engine/core/wall_clock.h"
#include "engine/io/store.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/platform/mobile_ads_library.h"
#include "game/state/calendar.h"

namespace kestrune {
namespace {

// The match is exact and case-sensitive: "Vivo" gives 1468, while "vivo" or an unknown channel
// gives 10090.
int guideSongFor(std::string_view channel)
{
    return channel == "Xiaomi" || channel == "Vivo" ? 1468 : 10090;
}

} // namespace

void GameData::initData()
{
    // The records and the catalogue, which `resetSongInfo` creates, ask for these two.
    const FunctionLibrary& toolkit = *FunctionLibrary::getInstance();
    const std::string channel = toolkit.getChannel();
    // Either channel sets this even when banIAP() is false.
    mHideQuarterSong = toolkit.banIAP() || channel == "GP_Ru" || channel == "GP";
    mGuideSongId = guideSongFor(channel);
    resetSongInfo();

    mCoins = loadIntDataByKey(key::coins, 0);
    mDiamonds = loadIntDataByKey(key::diamonds, 0);
    mNoteRank = store().getInt(key::noteRank.name, getNoteNumber());
    restoreSkin();
    addOtherList();
    readDeviceFacts();

    const int day = localTime().tm_mday;
    setCurDay(day);
    validateDailyChallengeSongStr();
    resetPopUpCounters(day);
    checkNoteTimeCache();
    if (getAllDay() == 2 && !mOpenDay) {
        FirebaseAnalyticsService::getInstance()->trackEventAF("open_day2");
        // The assignment inside the call sets the member and the stored flag to the same value.
        key::openDay.write(mOpenDay = true);
    }

    initVipInfo();
    startAds();
    initAntiCheatData();
    schedule("onTimeUpdate", 1, [this](float seconds) { onTimeUpdate(seconds); });
}

/// Unlike the rest of the daily state, these are reset only by a launch on another day.
void GameData::resetPopUpCounters(int day)
{
    // The stored day starts at 0, which is no day of the month, so the first launch passes this
    // test and writes the counters.
    if (key::vipPopDay.read() == day) return;
    key::vipPopDay.write(day);
    key::vipTodayPopNum.write(mVipTodayPopNum = 0);
    key::firstVipPop.write(mFirstVipPop = true);
    key::evaluateDayCount.write(mEvaluateDayCount = 0);
    key::recommendDayCount.write(mRecommendDayCount = 0);
    key::xmasTodayPopNum.write(mXmasTodayPopNum = 0);
    setAddLifePop(0);
}

void GameData::startAds()
{
    constexpr int headStartSeconds = 10;
    constexpr float adsLoadedPollSeconds = 2;

    mFirstGameTime = store().getInt(key::firstGameTime.name, deviceTime());
    if (!mADNewUser) key::adNewUser.write(true);
    // Zero means no start recorded yet. With deviceTime() at 1000 the start becomes 990, so 10
    // seconds already count as elapsed.
    if (key::userGameTime.read() == 0) key::userGameTime.write(deviceTime() - headStartSeconds);

    if (!getIsFirstGame()) openGameADSche();
    MobileAdsLibrary::getInstance()->initializeMobileAdsUIThread();
    // Once the event is marked as sent, later launches do not schedule the poll.
    if (!key::adsLoadedEventSent.read())
        schedule(adsLoadedTimer, adsLoadedPollSeconds, [this](float seconds) { onAdsLoadedUpdate(seconds); });
}

// An unchanged value returns early, so neither the ads library nor the store is told again.
void GameData::setIsFirstGame(bool first)
{
    if (first == getIsFirstGame()) return;
    MobileAdsLibrary::getInstance()->setIsFirstOpenGame(first);
    key::firstGame.write(first);
}

} // namespace kestrune
