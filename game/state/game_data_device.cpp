/*
 * Gathers what the game needs to know about the device and fetches the server time. Device facts
 * come from the platform library, with the audio delay looked up by model. Requests for the server
 * time are spaced out and limited in number; the answer arrives in a callback, which sets the
 * clock, then the ranking week and month, and then starts the activities.
 */
#include "game/state/game_data.h"

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/events/activity_manager.h"
#include "game/platform/event_analytics.h"
#include "game/platform/function_library.h"
#include "game/state/csv_helper.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

FunctionLibrary& toolkit()
{
    return *FunctionLibrary::getInstance();
}

float audioOffsetSeconds(std::string_view model)
{
    constexpr float unlisted = 0.2f;
    constexpr float smSeries = 0.04f;
    // Models with this prefix share one value and are settled before the table is opened.
    if (model.starts_with("SM")) return smSeries;
    GCCsvHelper table;
    if (model.empty() || !table.openAndResolveFile("data/DeviceOffset.csv")) return unlisted;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.getData(row, 0) != model) continue;
        // The table holds milliseconds and the result is in seconds, so a cell of 120 gives 0.12.
        // A listed model with a blank cell is treated like an unlisted one.
        return table.getData(row, 1).empty() ? unlisted : static_cast<float>(table.getInt(row, 1)) / 1000;
    }
    return unlisted;
}

} // namespace

void GameData::readDeviceFacts()
{
    mDeviceCountry = toolkit().getCurrentCountry();
    // Analytics is asked for an id just while none is held; init has to come before getDeviceId.
    if (mDeviceId.empty()) {
        EventAnalytics::getInstance()->init();
        mDeviceId = EventAnalytics::getInstance()->getDeviceId();
        key::deviceId.write(mDeviceId);
    }
    mTimeZoneId = toolkit().getCurTimeZoneId();
    getTimeZone();
    getModelTime();
}

void GameData::getModelTime()
{
    mDeviceAudioOffset = audioOffsetSeconds(toolkit().getBuildModel());
}

int GameData::getTimeZone()
{
    // Asked once and then kept, as timeZoneUnknown marks a value not fetched yet.
    if (mTimeZone == timeZoneUnknown) mTimeZone = toolkit().getCurTimeZone();
    return mTimeZone;
}

float GameData::getLiuHaiHeight() const
{
    return toolkit().isDeviceIPhoneX() ? 80 : 0;
}

bool GameData::getIsNetworkConnected() const
{
    return toolkit().isNetworkConnected();
}

void GameData::tryInitServerTime()
{
    constexpr int secondsBetweenRequests = 16;
    constexpr int mostRequests = 5;
    const std::int64_t now = nowSeconds();
    if (now - mLastRequestActivityTime < secondsBetweenRequests || mRequestActivityTimes >= mostRequests) return;
    // Checked before the counters move, so being offline does not use up one of the five attempts.
    if (!getIsNetworkConnected() || mHasGotActivityData) return;
    mLastRequestActivityTime = now;
    ++mRequestActivityTimes;
    initSeverTime();
}

void GameData::initSeverTime()
{
    logLine("TestAct GameData::initSeverTime");
    // The callback holds this object by pointer, so the object must still exist when the answer
    // comes.
    RuskavenClientLibrary::getInstance()->getServerTime([this](int time) { onGetServerTime(time); });
}

void GameData::onGetServerTime(std::int64_t seconds)
{
    // Such an answer is no time at all; taking it would clear the week's and the month's notes.
    if (seconds <= 0) return;
    // Stored first because the week and month are worked out from the clamped value.
    mServerTime = saturate(seconds);
    setRankWeekIndex(rankWeekAt(mServerTime));
    setRankMonthIndex(rankMonthAt(mServerTime));
    ActivityManager::getInstance()->initActivityInfo();
}

} // namespace kestrune
