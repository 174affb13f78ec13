/*
 * Maps players, uploads and accounts to flat text keys in the database, and builds the JSON for
 * cloud copies and boards from them. A change queues its puts and removes and ends in one commit,
 * so its parts land together. Reads see only what was committed before, which the account counts
 * in logIn and removeAccount have to allow for. Scores are filed under a competition's id, which
 * ties an upload in save to the board that later lists it.
 */
#include "desktop/host/backend_records.h"

#include "engine/io/json.h"
#include "game/backend/keys.h"
#include "game/state/fair_play.h"
#include "game/state/keys.h"
#include "game/state/saturate.h"
#include "game/state/text.h"

#include <fmt/core.h>

namespace kestrune::desktop {
namespace {

// player/ID/savedAt, /userName, /avatarData, /property/NAME (as JSON) and /score/COMPETITION;
// players/ID lists them; account/NAME holds "ID;logins".
constexpr char lastPlayerKey[] = "lastPlayer";
constexpr char playerList[] = "players/";
constexpr char accountList[] = "account/";
constexpr const char* profileMembers[] = {"userName", "avatarData"};

std::string keyOf(const std::string& player, std::string_view field)
{
    return fmt::format("player/{}/{}", player, field);
}

} // namespace

bool BackendRecords::hasPlayer(const std::string& player) const
{
    return !mDatabase.get(playerList + player).empty();
}

// Ids come from a counter, not from the list of players, and forget leaves the counter alone, so a
// forgotten player's id is not handed out again at the next call. Counter and list entry share one
// commit.
std::string BackendRecords::addPlayer()
{
    const std::string player = std::to_string(saturatingAdd(leadingInt(mDatabase.get(lastPlayerKey)), 1));
    mDatabase.put(lastPlayerKey, player);
    mDatabase.put(playerList + player, "true");
    return mDatabase.commit() ? player : "";
}

bool BackendRecords::save(const std::string& player, const Json& document, int time, bool ranked)
{
    const Json properties = document["properties"];
    // This check comes before the first put, so a refused document leaves nothing in the queue for
    // a later commit to pick up.
    if (!properties.isObject()) return false;
    for (const char* member : profileMembers)
        mDatabase.put(keyOf(player, member), document["player"][member].asString());
    for (const auto& [name, value] : properties.members())
        mDatabase.put(keyOf(player, "property/" + name), value.text());
    // The time moves only when the week's notes come along. If any upload moved it, old notes
    // would look like this week's to copyOf after a partial save.
    if (properties.has(key::cloudWeekNotes)) mDatabase.put(keyOf(player, "savedAt"), std::to_string(time));
    for (const Competition& competition : competitionsAt(time))
        if (ranked && competition.open && properties.has(competition.property))
            mDatabase.put(keyOf(player, "score/" + competition.id()), properties[competition.property].asString());
    return mDatabase.commit();
}

std::string BackendRecords::copyOf(const std::string& player, int time, bool withLoginReward) const
{
    const int savedAt = leadingInt(mDatabase.get(keyOf(player, "savedAt")));
    // Only the answer shows 0 for a past period; the stored value stays until the next upload
    // replaces it.
    const auto isOver = [&](const std::string& name) {
        return (name == key::cloudWeekNotes && rankWeekAt(savedAt) != rankWeekAt(time)) ||
               (name == key::cloudMonthNotes && rankMonthAt(savedAt) != rankMonthAt(time));
    };
    JsonWriter json;
    json.beginObject();
    for (const char* member : profileMembers)
        json.member(member, mDatabase.get(keyOf(player, member)));
    json.key("properties").beginObject();
    // The values were stored as JSON text by save, so they go in raw; quoting them again would
    // change their type.
    for (const auto& [name, value] : mDatabase.below(keyOf(player, "property/")))
        json.key(name).raw(isOver(name) ? "\"0\"" : value);
    if (withLoginReward) json.member(key::loginRewardTaken.name, "true");
    return json.text();
}

std::string BackendRecords::board(const Competition& competition) const
{
    RankList list = rivalsOf(competition);
    for (const auto& [player, listed] : mDatabase.below(playerList)) {
        RankItemInfo item;
        item.uid = player;
        item.name = mDatabase.get(keyOf(player, "userName"));
        item.score = leadingInt(mDatabase.get(keyOf(player, "score/" + competition.id())));
        item.applyText(mDatabase.get(keyOf(player, "avatarData")));
        // Listed players without a score in this period are left out, so a new period shows rivals
        // alone until someone uploads.
        if (item.score > 0) list.push_back(item);
    }
    sortAndCut(list);

    JsonWriter json;
    json.beginArray();
    for (const RankItemInfo& item : list) {
        json.beginObject().member("userId", item.uid).member("score", item.score);
        json.member("username", item.name).member("avatarData", item.toText()).end();
    }
    return json.text();
}

BackendRecords::Account BackendRecords::findAccount(const std::string& account) const
{
    // A value of "7;3" gives player 7 with 3 logins.
    const std::vector<std::string> fields = split(mDatabase.get(accountList + account), ";");
    return {fields.front(), leadingInt(fields.back())};
}

bool BackendRecords::logIn(const std::string& account, const std::string& player, const std::string& formerPlayer)
{
    const int logins = saturatingAdd(findAccount(account).logins, 1);
    mDatabase.put(accountList + account, fmt::format("{};{}", player, logins));
    // The count still reads the committed accounts, so the entry queued just above is not in it
    // yet.
    if (formerPlayer != player && accountsOf(formerPlayer) == 0) forget(formerPlayer);
    return mDatabase.commit();
}

bool BackendRecords::removeAccount(const std::string& account)
{
    const std::string player = findAccount(account).player;
    mDatabase.remove(accountList + account);
    // The removal is only queued, so the account itself is still counted: 1 means that no other
    // leads to the player, while 2 means that another does and the player stays.
    if (accountsOf(player) == 1) forget(player);
    return mDatabase.commit();
}

int BackendRecords::accountsOf(const std::string& player) const
{
    int count = 0;
    for (const auto& [account, value] : mDatabase.below(accountList))
        count += findAccount(account).player == player;
    return count;
}

// Only queues the removals; the caller must commit. Accounts that lead to the player are not
// touched.
void BackendRecords::forget(const std::string& player)
{
    mDatabase.remove(playerList + player);
    // The empty field makes the prefix end in a slash: "player/7/" does not match the keys of
    // player 71.
    for (const auto& [field, value] : mDatabase.below(keyOf(player, "")))
        mDatabase.remove(keyOf(player, field));
}

} // namespace kestrune::desktop
