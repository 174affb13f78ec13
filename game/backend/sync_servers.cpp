/*
 * Exchanges the player's progress with a server as one text of "name:value*" entries. A request
 * for the copy leads to an upload when the server has none, to a dialog when it sends one, and
 * otherwise to a failure toast. Each exchange starts with beginExchange, which raises the wait
 * overlay, and the overlay must be down before the next one can start. updateUserData applies a
 * copy entry by entry and reports through finish.
 */
#include "game/backend/sync_servers.h"

#include "engine/io/json.h"
#include "engine/io/store.h"
#include "game/backend/facebook_dialog.h"
#include "game/backend/game_data_json.h"
#include "game/backend/server_sync.h"
#include "game/songs/skins.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/saturate.h"
#include "game/state/text.h"
#include "game/ui/prompts.h"
#include "game/ui/wait_overlays.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr char ownedSkinPrefix[] = "mCurSkinType_";
enum Result { Accepted = 1, NoCopy = 2, OtherCopy = 6, NewerCopy = 7 };

std::string allDataText()
{
    const GameData& data = gameData();
    std::string text;
    const auto add = [&](std::string_view name, std::string_view value) { text += fmt::format("{}:{}*", name, value); };
    add(key::cloudNotes, encodeNumber(data.getNoteRank()));
    add(key::coins, encodeNumber(data.getGlodNum()));
    add(key::diamonds, encodeNumber(data.getDiamondNum()));
    for (const auto& [name, record] : savedSongRecords())
        add(name, record);
    // Only skins with unlock type 0 are listed, for example "mCurSkinType_3:0*". The "0" is a
    // filler that makes the entry a pair; takeRecord does not read it for a skin.
    for (const auto& skin : SkinRecordManager::getInstance()->getRecords())
        if (skin->getIsUnLockType() == 0) add(ownedSkinPrefix + std::to_string(skin->getID()), "0");
    return text;
}

void takeRecord(const std::string& name, const std::string& value)
{
    constexpr std::size_t charactersRead = 20;
    std::string kind;
    std::string digits;
    // Sorts the characters into digits and the rest: "mCurSkinType_12" gives the kind
    // "mCurSkinType_" and the number 12. Characters after the twentieth are ignored.
    for (const char c : name.substr(0, charactersRead))
        (c >= '0' && c <= '9' ? digits : kind) += c;
    if (kind == key::songRecordPrefix) restoreSongRecord(leadingInt(digits), name, value);
    if (kind == ownedSkinPrefix) SkinRecordManager::getInstance()->unlockForGood(leadingInt(digits));
}

void takeEntry(const std::string& name, const std::string& value)
{
    GameData& data = gameData();
    if (name == key::cloudNotes) {
        // Passes the difference, not the total: 120 in the copy against 100 on the device gives
        // 20. The subtraction is done in 64 bits so that it cannot overflow. Coins and diamonds
        // below are passed as whole amounts.
        data.setNoteRank(saturate(std::int64_t{decodeNumber(value)} - data.getNoteRank()), true);
    } else if (name == key::coins) {
        data.updateGlodNum(decodeNumber(value), true);
        notify(notice::goldUp);
    } else if (name == key::diamonds) {
        data.updateDiamondNum(decodeNumber(value), true);
        notify(notice::diamondUp);
    } else {
        takeRecord(name, value);
    }
}

} // namespace

SyncServers* SyncServers::getInstance()
{
    static SyncServers instance;
    return &instance;
}

void SyncServers::setUserName(const std::string& name)
{
    store().setString(key::userName.name, name);
}

bool SyncServers::beginExchange() const
{
    // The user id is tested first, so no overlay goes up when nothing will be sent.
    return !getUserId().empty() && ProgressTouchDialog::show();
}

void SyncServers::requestUserData()
{
    if (!beginExchange()) return;
    const std::string body =
        JsonWriter().beginObject().member("uid", getUserId()).member("code", getUploadCode()).text();
    postJson(syncUrlSetting, "getalldata", body, [this](const HttpResponse& response) { onUserData(response); });
}

void SyncServers::onUserData(const HttpResponse& response)
{
    const Json reply = Json::parse(response.body);
    if (!reply.has("result")) return; // the overlay times out
    // Must come before uploadUserData, whose own beginExchange fails while the overlay is still
    // showing.
    ProgressTouchDialog::hide();
    const int result = reply["result"].asInt();
    if (result == NoCopy) return uploadUserData();

    const std::string allData = reply["alldata"].asString();
    if (allData.empty() || (result != Accepted && result != OtherCopy && result != NewerCopy)) return finish(false);
    addToScene(FacebookDialog::create(), 99999, "mFacebookDialog")->setAllDate(allData);
}

void SyncServers::uploadUserData()
{
    if (!beginExchange()) return;
    // Raised and saved before the body is built, so a code of 4 is sent as 5. It stays at 5 even
    // if the upload then fails.
    setUploadCode(saturatingAdd(getUploadCode(), 1));
    JsonWriter body;
    body.beginObject().member("uid", getUserId()).member("alldata", allDataText()).member("code", getUploadCode());
    postJson(syncUrlSetting, "setalldata", body.text(), [this](const HttpResponse& response) {
        finish(Json::parse(response.body)["result"].asInt() == Accepted);
    });
}

void SyncServers::updateUserData(const std::string& allData)
{
    // An entry that does not split into exactly two pieces is skipped, such as one with a second
    // colon in its value.
    for (const std::string& entry : split(allData, "*"))
        if (const auto pieces = split(entry, ":"); pieces.size() == 2) takeEntry(pieces[0], pieces[1]);
    finish(true);
}

void SyncServers::finish(bool succeeded)
{
    if (succeeded) setLoginSign(true);
    ProgressTouchDialog::hide();
    postToast(succeeded ? Toast::DataRestored : Toast::SyncFailed);
}

} // namespace kestrune
