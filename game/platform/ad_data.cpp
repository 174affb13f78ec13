/*
 * Decides when an interstitial may be shown, from counters and one shared interval clock. A timer
 * sets `mReady` once the configured seconds have passed; the game, revive and tab gates all need
 * it and restart the clock when they agree, so an ad at one holds back the other two.
 * `onShowAdsNewUser` goes by its own count alone.
 */
#include "game/platform/ad_data.h"

#include "engine/core/wall_clock.h"
#include "engine/io/json.h"
#include "engine/net/http.h"
#include "game/platform/function_library.h"
#include "game/state/keys.h"
#include "game/state/text.h"

#include <cmath>
#include <cstdlib>

namespace kestrune {
namespace {

constexpr std::pair<const char*, int AdConfig::*> countKeys[] = {
    {"mServerPlayCount", &AdConfig::playCount},         {"mServerMainTab", &AdConfig::mainTab},
    {"mServerMainTabLimit", &AdConfig::mainTabLimit},   {"mServerNuPlayCount", &AdConfig::newUserPlayCount},
    {"mShowFacebookSync", &AdConfig::showFacebookSync}, {"mReadyStartCount", &AdConfig::readyStartCount},
};

float leadingFloat(const std::string& text)
{
    // `strtof` yields 0 for text without a number but accepts "nan", and an interval of NaN would
    // never count as reached.
    const float number = std::strtof(text.c_str(), nullptr);
    return std::isfinite(number) ? number : 0;
}

} // namespace

AdConfig withServerValues(AdConfig config, std::string_view reply)
{
    const Json values = Json::parse(reply)["ServerConfiguration"];
    // Only strings are taken: "30" sets the interval, while a bare 30 leaves it as it was.
    if (const Json time = values["mServerAdTime"]; time.isString()) config.interval = leadingFloat(time.asString());
    for (const auto& [name, field] : countKeys)
        if (values[name].isString()) config.*field = leadingInt(values[name].asString());
    return config;
}

AdData::AdData()
{
    initKey();
}

AdData* AdData::getInstance()
{
    static AdData* const instance = new AdData;
    return instance;
}

void AdData::initKey()
{
    if (const int today = localTime().tm_yday; today != key::tabAdDay.read()) {
        key::tabAdsToday.write(0);
        key::tabAdDay.write(today);
    }
    schedule("interval", 1, [this](float seconds) { countInterval(seconds); });
}

void AdData::countInterval(float seconds)
{
    if (mReady) return;
    mElapsed += seconds;
    mReady = mElapsed >= mConfig.interval;
}

void AdData::restartInterval()
{
    mElapsed = 0;
    mReady = false;
}

void AdData::onServerConfiguration(const std::string& path, const std::string&, const std::string&)
{
    FunctionLibrary::getInstance()->getResFromCDN(
        path, [this](const HttpResponse& response) { onHttpRequestCompletedPrice(response); });
}

void AdData::onHttpRequestCompletedPrice(const HttpResponse& response)
{
    if (response.succeeded) mConfig = withServerValues(mConfig, response.body);
}

bool AdData::onShowAdsGame()
{
    ++mSongEnds;
    // With a `playCount` of 3, the first two song ends are refused. If the clock is not ready at
    // the third, the count stays, so the fourth can pass.
    if (mConfig.playCount == 0 || mSongEnds < mConfig.playCount || !mReady) return false;
    mSongEnds = 0;
    restartInterval();
    return true;
}

bool AdData::onShowAdsRevive()
{
    // The count returns to 0 with each ad, so the first request after one is refused as well.
    const bool first = ++mReviveRequests == 1;
    if (first || !mReady) return false;
    mReviveRequests = 0;
    restartInterval();
    return true;
}

bool AdData::onShowAdsTab()
{
    const int shownToday = key::tabAdsToday.read();
    if (mConfig.mainTab != 1 || !mReady || shownToday >= mConfig.mainTabLimit) return false;
    key::tabAdsToday.write(shownToday + 1);
    restartInterval();
    return true;
}

bool AdData::onShowAdsNewUser()
{
    return ++mFirstLaunchSongEnds >= mConfig.newUserPlayCount;
}

} // namespace kestrune
