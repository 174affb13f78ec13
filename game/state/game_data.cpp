/*
 * Writes the player's values to the key-value store and notes when the cloud copy has become
 * outdated. The typed setters save first; with `uploadData` they then log the write and pass a
 * changed value to `setSetValueByKey`, which raises a flag but uploads nothing itself. Integers
 * saved as Base64 take the same path through `setStringForKey`.
 */
#include "game/state/game_data.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/io/store.h"
#include "game/platform/function_library.h"
#include "game/state/base64.h"
#include "game/state/text.h"

#include <algorithm>

namespace kestrune {
namespace {

bool cloudCopyCarries(std::string_view name)
{
    constexpr const char* fragments[] = {key::songRecordPrefix, key::sceneRecordPrefix,    key::cloudNotes, key::coins,
                                         key::diamonds,         key::loginRewardTaken.name};
    constexpr const char* names[] = {key::countryId.name, key::profileId.name, key::userName.name, key::headBgId.name,
                                     key::bannerId.name};
    // A fragment may stand anywhere in the key, so one prefix covers a whole family of records;
    // the other names must match in full.
    return std::ranges::any_of(fragments, [name](const char* fragment) { return name.find(fragment) != name.npos; }) ||
           std::ranges::count(names, name) > 0;
}

} // namespace

GameData* GameData::getInstance()
{
    static GameData* gamedata = nullptr;
    if (!gamedata) {
        // The pointer is set before `initData` runs, so a nested `getInstance` returns this object
        // instead of starting a second load. Such a caller may see values that are not loaded yet.
        gamedata = new GameData;
        gamedata->initData();
    }
    return gamedata;
}

void GameData::setIntegerForKey(std::string_view name, int value, bool uploadData)
{
    // Must be read before the write, which replaces it. The same holds for the two setters below.
    const int old = store().getInt(name);
    store().setInt(name, value);
    if (!uploadData) return;
    logLine("login-sequence GameData::setIntegerForKey={} value={} oldVal={}", name, value, old);
    if (value != old) setSetValueByKey(name, std::to_string(value));
}

void GameData::setBoolForKey(std::string_view name, bool value, bool uploadData)
{
    const bool old = store().getBool(name);
    store().setBool(name, value);
    if (!uploadData) return;
    logLine("login-sequence GameData::setBoolForKey={} value={} oldVal={}", name, value, old);
    if (value != old) setSetValueByKey(name, value ? "true" : "false");
}

void GameData::setStringForKey(std::string_view name, std::string_view value, bool uploadData)
{
    const std::string old = store().getString(name);
    store().setString(name, value);
    if (!uploadData) return;
    logLine("login-sequence GameData::setStringForKey={} value={} oldVal={}", name, value, old);
    if (value != old) setSetValueByKey(name, value);
}

bool GameData::getBoolForKey(std::string_view name, bool fallback) const
{
    return store().getBool(name, fallback);
}

// Does not touch the store; the value is only logged.
void GameData::setSetValueByKey(std::string_view name, std::string_view value)
{
    logLine("GameData::setSetValueByKey key={}, value={}", name, value);
    if (!cloudCopyCarries(name)) return;
    mHasDataChanged = true;
    logLine("GameData::setSetValueByKey mHasDataChanged=true");
}

void GameData::saveDataByKeyValue(std::string_view name, int value, bool uploadData)
{
    // 120 is saved as "MTIw". Such a key has to be read with `loadIntDataByKey`, which undoes the
    // encoding.
    setStringForKey(name, orvuSaveData(std::to_string(value)), uploadData);
}

int GameData::loadIntDataByKey(std::string_view name, int fallback) const
{
    // The fallback stands for a missing key only, not for a saved text that holds no number.
    return store().contains(name) ? leadingInt(orvuParseData(store().getString(name))) : fallback;
}

void GameData::deleteUserDefaultXML()
{
    // The day's timer would take the empty store for a new day and fill it again.
    unscheduleAll();
    // Nothing here resets the values held in memory, such as the coins, so the game ends after the
    // wipe.
    FunctionLibrary::getInstance()->deleteUserDefault();
    director().end();
}

} // namespace kestrune
