/*
 * Builds the JSON document of the player's accounts, profile and properties, and converts the
 * pieces that travel in it. documentWith writes the common frame, and its callback decides whether
 * the properties are the whole state, one entry or a list. The generating methods log the result
 * with the account ids masked. For the host, publishGameData leaves a finished document that
 * gameDataForHost can return on another thread without touching the game's state.
 */
#include "game/backend/game_data_json.h"

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/store.h"
#include "engine/text/utf8.h"
#include "game/backend/keys.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/platform/login_delegate.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/base64.h"
#include "game/state/event_standing.h"
#include "game/state/game_data.h"
#include "game/state/text.h"

#include <thread>

namespace kestrune {
namespace {

// The thread that published is kept with the text. A default-made id belongs to no running thread,
// so before the first publishing no caller is taken for the main thread.
struct PublishedDocument {
    std::thread::id mainThread;
    std::string json;
};
Published<PublishedDocument> publishedDocument;

// Takes the text from the store and not from the records in memory, so a record that has never
// been saved is left out. The untyped parameter lets songs and skins share it.
std::vector<CloudProperty> savedRecords(const char* prefix, const auto& records)
{
    std::vector<CloudProperty> saved;
    for (const auto& record : records) {
        const std::string name = prefix + std::to_string(record->getID());
        if (const std::string text = store().getString(name); !text.empty()) saved.push_back({name, text});
    }
    return saved;
}

// The accounts array is written even without a provider, and is then empty.
void addAuthJson(JsonWriter& json)
{
    const LoginDelegate* login = LoginDelegate::getInstance();
    json.key("accounts").beginArray();
    if (const std::string provider = providerTag(login->getLoginType()); !provider.empty())
        json.beginObject().member("provider", provider).member("providerUserId", login->getLoginUid()).end();
    json.end();
}

void addPlayerJson(JsonWriter& json)
{
    json.key("player").beginObject();
    json.member("uuid", gameData().getDeviceId()).member("userName", gameData().getUserName());
    json.member("avatarData", Avatar::ofPlayer().toText()).end();
}

// The names are those that mergeText in the cloud merge sorts by, so a name or an encoding changed
// here must change there too.
void addPropertiesJson(JsonWriter& json)
{
    const GameData& data = gameData();
    for (const auto& [name, text] : savedSongRecords())
        json.member(name, text);
    json.member(key::cloudNotes, std::to_string(data.getNoteRank()));
    json.member(key::cloudWeekNotes, std::to_string(data.getNoteNumberWeek()));
    json.member(key::cloudMonthNotes, std::to_string(data.getNoteNumberMonth()));
    json.member(key::coins, encodeNumber(data.getGlodNum()));
    json.member(key::diamonds, encodeNumber(data.getDiamondNum()));
    for (const auto& [name, text] :
         savedRecords(key::sceneRecordPrefix, SkinRecordManager::getInstance()->getRecords()))
        json.member(name, text);
    // The event's goods go along only while an event exists and is open.
    if (const EventStanding event = currentEventStanding(); event.exists && event.open)
        json.member(event.coinKey, std::to_string(event.goods));
}

// A flag becomes a JSON boolean, true only for the exact text "true", so "1" gives false. Other
// types go out as strings if they lie above the enum's zero value and no higher than Text; the
// rest add no member.
void insertProperty(JsonWriter& json, const GameDataEntry& entry)
{
    if (entry.type == GameDataType::Flag)
        json.member(entry.key, entry.value == "true");
    else if (entry.type > GameDataType{} && entry.type <= GameDataType::Text)
        json.member(entry.key, entry.value);
}

// The callback runs while the properties object is open, so it only has to add members.
std::string documentWith(const std::function<void(JsonWriter&)>& addProperties)
{
    JsonWriter json;
    addAuthJson(json.beginObject());
    addPlayerJson(json);
    addProperties(json.key("properties").beginObject());
    return json.text();
}

// The mask is applied to a copy for the log; the caller gets the text with its ids intact.
std::string logged(std::string_view writer, std::string json)
{
    logLine("login-sequence RuskavenClientLibrary::{}={}", writer, maskAccountIds(json));
    return json;
}

} // namespace

Avatar Avatar::ofPlayer()
{
    const GameData& data = gameData();
    return {data.getProfileID(), data.getBannerID(), data.getHeadBgID(), data.getCountryID()};
}

std::string Avatar::toText() const
{
    return fmt::format("{}_{}_{}_{}", profileID, bannerID, headBgID, country);
}

// "7_2" sets two fields and answers 2, while country and headBgID keep their values. Parts after
// the fourth are counted but not used.
std::size_t Avatar::applyText(std::string_view text)
{
    const std::vector<std::string> parts = split(text, "_");
    profileID = leadingInt(parts[0]);
    if (parts.size() > 1) bannerID = leadingInt(parts[1]);
    if (parts.size() > 2) headBgID = leadingInt(parts[2]);
    if (parts.size() > 3) country = parts[3];
    return parts.size();
}

std::vector<CloudProperty> savedSongRecords()
{
    return savedRecords(key::songRecordPrefix, SongRecordManager::getInstance()->getRecords());
}

std::string encodeNumber(int number)
{
    return orvuSaveData(std::to_string(number));
}

int decodeNumber(std::string_view text)
{
    return leadingInt(orvuParseData(text));
}

std::string receivedName(std::string_view name)
{
    constexpr std::size_t longestName = 64; // characters
    // The limit counts characters and not bytes, so a name in a multi-byte script gets the same
    // length as a Latin one.
    return utf8::shortened(name, longestName);
}

std::string gameDataDocument()
{
    return documentWith(addPropertiesJson);
}

// Replaces the value of each providerUserId by scanning the text instead of parsing it, so that a
// document cut short can be masked too.
std::string maskAccountIds(std::string json)
{
    constexpr std::string_view member = "\"providerUserId\"";
    for (std::size_t at = json.find(member); at != json.npos; at = json.find(member, at + 1)) {
        // The search starts behind the member's name and thus finds the value's opening quote
        // beyond the colon.
        const std::size_t quote = json.find('"', at + member.size());
        if (quote == json.npos) break;
        std::size_t end = quote + 1;
        // A backslash skips the character after it, so in a\"b the inner quote does not end the
        // value and no tail of the id stays visible.
        while (end < json.size() && json[end] != '"')
            end += json[end] == '\\' ? 2 : 1;
        // In a cut text the end may lie at or just past the last character; replace limits the
        // count to what is there.
        json.replace(quote + 1, end - quote - 1, maskedAccountId);
    }
    return json;
}

std::string RuskavenClientLibrary::generateGameDataJSONString()
{
    return logged("generateGameDataJSONString", gameDataDocument());
}

std::string RuskavenClientLibrary::generateSingleGameDataJSONString(GameDataType type, std::string key,
                                                                    std::string value)
{
    const GameDataEntry entry{type, std::move(key), std::move(value)};
    // The lambda may hold the entry by reference because documentWith runs it before returning.
    return logged("generateSingleGameDataJSONString",
                  documentWith([&](JsonWriter& json) { insertProperty(json, entry); }));
}

std::string RuskavenClientLibrary::generateListGameDataJSONString(const std::vector<GameDataEntry>& entries)
{
    const auto addEntries = [&](JsonWriter& json) {
        for (int i = 0; const GameDataEntry& entry : entries) {
            logLine("login-sequence RuskavenClientLibrary::generateListGameDataJSONString i={}, dataType={}, key={}, "
                    "val={}",
                    i++, static_cast<int>(entry.type), entry.key, entry.value);
            insertProperty(json, entry);
        }
    };
    return logged("generateListGameDataJSONString", documentWith(addEntries));
}

// Has to run on the main thread, since it reads the game's state and the thread it runs on is the
// one gameDataForHost will treat as main.
void RuskavenClientLibrary::publishGameData()
{
    publishedDocument.set({std::this_thread::get_id(), gameDataDocument()});
}

// On the publishing thread the document is built afresh. Any other thread gets the last published
// one, which is as old as that publishing and empty before the first.
std::string RuskavenClientLibrary::gameDataForHost()
{
    const PublishedDocument last = publishedDocument.get();
    return last.mainThread == std::this_thread::get_id() ? generateGameDataJSONString() : last.json;
}

} // namespace kestrune
