/*
 * Merges a cloud copy of the player's data into the device's state. The parser checks the
 * document's shape, hands the profile to mergeProfile and then routes each property by its name to
 * the songs, the skins, the note counts, the currencies or the general store. The anti-cheat data
 * is renewed and the closing notices go out only after the last property, so that they follow the
 * whole merge. Nearly every step writes to the login log.
 */
#include "game/backend/ruskaven_client_library.h"

#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "engine/io/json.h"
#include "engine/io/store.h"
#include "game/backend/game_data_json.h"
#include "game/backend/keys.h"
#include "game/platform/login_delegate.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/saturate.h"
#include "game/state/text.h"

namespace kestrune {
namespace {

template <typename... Args>
void note(fmt::format_string<Args...> format, Args&&... args)
{
    logLine("login-sequence RuskavenClientLibrary::parseGameDataJSONString {}",
            fmt::format(format, std::forward<Args>(args)...));
}

// Hands the value back unchanged, so that a call can be wrapped around an argument and log it on
// the way.
int noted(std::string_view rule, int value)
{
    note("{}", rule);
    note("value={}", value);
    return value;
}

/// The number after the prefix, wherever that stands in the name.
std::optional<int> idAfter(std::string_view prefix, std::string_view name)
{
    const std::size_t at = name.find(prefix);
    if (at == name.npos) return std::nullopt;
    // With the prefix "a_", the name "xa_12" leaves "12" to be read.
    return leadingInt(name.substr(at + prefix.size()));
}

void mergeProfile(const Json& copy)
{
    GameData& data = gameData();
    // A name that is missing or not a string leaves the current one in place.
    if (const Json name = copy["userName"]; name.isString()) {
        note("userName={}", name.asString());
        data.setUserName(receivedName(name.asString()));
    }
    const std::string text = copy["avatarData"].asString();
    // An empty text has to stop here, because applyText takes its first part without asking
    // whether there is one.
    if (text.empty()) return;
    note("avatarData={}", text);
    // A missing piece leaves its value alone: written back, a value that only stood for the device's default would be
    // saved as the player's own and counted as a change.
    Avatar avatar = Avatar::ofPlayer();
    // For "7_2" the count is 2: the picture and the banner are written, and the frame and the
    // country are left alone.
    const std::size_t pieces = avatar.applyText(text);
    data.setProfileID(avatar.profileID);
    if (pieces > 1) data.setBannerID(avatar.bannerID);
    if (pieces > 2) data.setHeadBgID(avatar.headBgID);
    if (pieces > 3) data.setCountryID(avatar.country);
}

void mergeSong(int id, const std::string& name, const std::string& text)
{
    note("parseSong");
    note("songId={}", id);
    note("recordStr={}", text);
    restoreSongRecord(id, name, text);
}

void mergeSkin(int id, const std::string& text)
{
    note("parseSkin");
    note("skinId={}", id);
    note("recordStr={}", text);
    // The text is stored below even when no record has this id.
    if (SceneRecordModel* record = SkinRecordManager::getInstance()->getRecord(id)) record->applyText(text);
    gameData().setStringForKey(key::sceneRecordPrefix + std::to_string(id), text, false);
}

void mergeLoginReward(const Json& value)
{
    // Both forms are taken, a JSON boolean and the text "true".
    const bool taken = value.asBool() || value.asString() == "true";
    note("parseGotLoginReward");
    note("value={}", taken);
    LoginDelegate::getInstance()->setGotLoginReward(taken, false);
}

void mergeOther(const std::string& name, const std::string& text)
{
    note("parseOther key={}, value={}", name, text);
    gameData().setStringForKey(name, text, true);
    // The item lives on this method's stack, so a receiver of the notice must not keep its
    // address.
    CCStringItemRef item(name, text);
    notify(notice::updateOtherData, &item);
}

/// The copy's value wins, but for the lifetime notes, which only rise.
void mergeText(const std::string& name, const std::string& text)
{
    GameData& data = gameData();
    // The two prefixes are tried first and match anywhere in the name, so a property containing
    // one is taken as a record before the exact names are compared. A name that fits nothing goes
    // to mergeOther.
    if (const auto song = idAfter(key::songRecordPrefix, name)) {
        mergeSong(*song, name, text);
    } else if (const auto skin = idAfter(key::sceneRecordPrefix, name)) {
        mergeSkin(*skin, text);
    } else if (name == key::cloudNotes) {
        const std::int64_t notes = noted("parseNote", leadingInt(text));
        // Passes the rise and not the total: with 500 on the device, a copy of 800 gives 300, and
        // a copy of 400 gives -100, which becomes 0. The subtraction runs in 64 bits and is
        // brought back into the range of int afterwards.
        data.setNoteRank(std::max(0, saturate(notes - data.getNoteRank())), false);
    } else if (name == key::cloudWeekNotes) {
        data.setNoteNumberWeek(noted("parseNoteWeek", leadingInt(text)));
    } else if (name == key::cloudMonthNotes) {
        data.setNoteNumberMonth(noted("parseNoteMonth", leadingInt(text)));
    } else if (name == key::coins) {
        // Coins and diamonds travel encoded, unlike the note counts, so they pass through
        // decodeNumber first.
        data.updateGlodNum(noted("parseCoin", decodeNumber(text)), false);
        notify(notice::goldUp);
    } else if (name == key::diamonds) {
        data.updateDiamondNum(noted("parseDiamond", decodeNumber(text)), false);
        notify(notice::diamondUp);
    } else {
        mergeOther(name, text);
    }
}

} // namespace

void restoreSongRecord(int songId, const std::string& name, const std::string& text)
{
    if (SongRecordModel* record = SongRecordManager::getInstance()->getRecord(songId)) {
        // Read before applyText, which may replace it, and put back afterwards.
        const int tries = record->getTryCount();
        record->applyText(text);
        record->setTryCount(tries);
    }
    store().setString(name, text);
}

// Each check returns before the first merge, so a reply that is absent, malformed or without a
// properties object changes nothing.
void RuskavenClientLibrary::parseGameDataJSONString(const ReplyText& json)
{
    if (!json) return note("no jsonString");
    note("jsonString={}", maskAccountIds(*json));
    const Json copy = Json::parse(*json);
    if (!copy) return note("HasParseError");
    if (!copy.isObject()) return note("not IsObject");
    if (!copy.has("properties")) return note("hasn't properties");
    if (!copy["properties"].isObject()) return note("properties is not object");

    mergeProfile(copy);
    for (const auto& [name, value] : copy["properties"].members()) {
        note("name={}", name);
        // Tested ahead of mergeText, which takes only text and would file this name under the
        // general values. Other properties that are not strings are passed over.
        if (name == key::loginRewardTaken.name && (value.isString() || value.isBool()))
            mergeLoginReward(value);
        else if (value.isString())
            mergeText(name, value.asString());
    }
    gameData().updateAntiCheatData();
    for (const char* name : {notice::downloadGameData, notice::settingUpdateCountry, notice::settingUpdateProfile})
        notify(name);
}

} // namespace kestrune
