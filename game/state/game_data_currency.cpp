/*
 * Keeps the coin and diamond balances. A change by delta is first reported to analytics and added
 * to a lifetime total of what was earned or spent, then applied to the balance in memory, and the
 * result is written to the save. The two update functions replace a balance outright instead, so
 * they touch neither analytics nor the totals.
 */
#include "game/state/game_data.h"

#include "engine/core/log.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/state/credit.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

struct Currency {
    const char* event;
    TrackedKey<int> earned;
    TrackedKey<int> spent;
};
constexpr Currency coins{"Coin", key::allGetCoin, key::allUseCoin};
constexpr Currency diamonds{"Diamond", key::allGetDiamond, key::allUseDiamond};

/// Reports a change and adds it to the lifetime totals.
void book(const Currency& currency, int delta, std::string_view method)
{
    // Sent before the zero check, so a change of 0 still shows up in analytics though no total
    // moves.
    FirebaseAnalyticsService::getInstance()->trackMultiEvent(currency.event, "method;value",
                                                             fmt::format("{};{}", method, delta));
    if (delta == 0) return;
    const TrackedKey<int>& total = delta > 0 ? currency.earned : currency.spent;
    // Totals grow by the size of the change: a delta of -30 turns a spent total of 100 into 130.
    // The delta is widened before std::abs because the size of the lowest int does not fit an int,
    // and a result below zero is written as 0.
    total.write(std::max(0, saturate(total.read() + std::abs(std::int64_t{delta}))));
}

} // namespace

void GameData::setGlodNum(int delta, std::string_view method)
{
    book(coins, delta, method);
    mCoins = saturatingAdd(mCoins, delta);
    saveDataByKeyValue(key::coins, mCoins, true);
    logLine("login-sequence GameData::setGlodNum={}", mCoins);
}

void GameData::setDiamondNum(int delta, std::string_view method)
{
    book(diamonds, delta, method);
    mDiamonds = saturatingAdd(mDiamonds, delta);
    saveDataByKeyValue(key::diamonds, mDiamonds, true);
    logLine("login-sequence GameData::setDiamondNum={}", mDiamonds);
}

void credit(bool diamonds, int amount, std::string_view reason)
{
    if (diamonds)
        gameData().setDiamondNum(amount, reason);
    else
        gameData().setGlodNum(amount, reason);
}

void GameData::updateGlodNum(int value, bool uploadData)
{
    logLine("login-sequence GameData::updateGlodNum={}, uploadData={}", value, uploadData);
    mCoins = value;
    saveDataByKeyValue(key::coins, value, uploadData);
}

void GameData::updateDiamondNum(int value, bool uploadData)
{
    logLine("login-sequence GameData::updateDiamondNum={}, uploadData={}", value, uploadData);
    mDiamonds = value;
    saveDataByKeyValue(key::diamonds, value, uploadData);
}

} // namespace kestrune
