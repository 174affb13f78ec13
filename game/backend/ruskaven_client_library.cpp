/*
 * Calls the host's backend client by method name and passes its answers to the callbacks parked
 * for that kind of request. Callbacks are parked before the call, and requests that concern the
 * player's data publish the document in between. Full and partial uploads meet in
 * saveRusKavenPlayerInfo, which asks the fair-play gate and queues the text it sent. The answer
 * takes that text off the queue again, and a success clears the changed mark only if the game
 * still matches it. A login merges the received copy first and then uploads the result.
 */
#include "game/backend/ruskaven_client_library.h"

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/store.h"
#include "game/backend/game_data_json.h"
#include "game/backend/keys.h"
#include "game/platform/host_classes.h"
#include "game/platform/login_delegate.h"
#include "game/state/device_manager.h"
#include "game/state/game_data.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

/// Flags a player whose counters grew too fast; for any other, the counters become the next check's reference.
bool passesUploadGate()
{
    GameData& data = gameData();
    // A player flagged earlier, or a moment when no check is possible, refuses the upload and
    // leaves the reference counters as they were.
    if (data.getIsCheater() || !data.canCheckIfCheat()) return false;
    if (data.checkIfCheat()) {
        data.setIsCheater(true);
        return false;
    }
    data.updateAntiCheatData();
    return true;
}

void logAnswer(std::string_view handler)
{
    logLine("RuskavenClientLibrary::{}", handler);
}

void logAnswer(std::string_view handler, const ReplyText& json)
{
    logLine("RuskavenClientLibrary::{} jsonStr={}", handler, maskAccountIds(json.value_or("")));
}

void logActivityLine(std::string_view line)
{
    logLine("login-sequence RuskavenClientLibrary::parseActivityInfoJSONString {}", line);
}

void logActivity(const Json& activity)
{
    logActivityLine("actName=" + activity["name"].asString());
    logActivityLine("eventType=" + activity["eventType"].text());
    logActivityLine("tag=" + activity["tag"].asString());
    for (const std::string name : {"isEnable", "hasEffectiveTime", "effectiveStartTime", "effectiveEndTime"})
        logActivityLine(name + "=" + activity[name].text());
    for (const auto& [name, value] : activity["metadata"].members())
        if (value.isString()) logActivityLine(fmt::format("name={}, value={}", name, value.asString()));
}

} // namespace

RuskavenClientLibrary::RuskavenClientLibrary() : HostClass(hostClass::backend), mPlayerId(key::playerId.read())
{
    // An id found only under the older key moves to the present one. It is written there before
    // the old key is removed, so there is no moment without a stored id.
    if (hasPlayerId()) return;
    mPlayerId = key::oldPlayerId.read();
    if (!hasPlayerId()) return;
    logLine("login-sequence RuskavenClientLibrary::ctor oldData oldPlayerId={}", mPlayerId);
    key::playerId.write(mPlayerId);
    store().remove(key::oldPlayerId.name);
}

RuskavenClientLibrary* RuskavenClientLibrary::getInstance()
{
    static RuskavenClientLibrary instance;
    return &instance;
}

bool RuskavenClientLibrary::hasPlayerId() const
{
    return mPlayerId != key::playerId.fallback;
}

void RuskavenClientLibrary::setRusKavenPlayerID(const ReplyText& id)
{
    // A null id keeps the one known so far, both in memory and in the store.
    if (!id) return;
    logLine("Hello VOSK  setRusKavenPlayerID = {}", *id);
    mPlayerId = *id;
    key::playerId.write(mPlayerId);
}

void RuskavenClientLibrary::initData(Callback onSuccess, Callback onFailure)
{
    // Parked before the call, so that an answer given during the call already finds its callbacks.
    mInit.park(std::move(onSuccess), std::move(onFailure));
    publishGameData();
    call("initData", mPlayerId);
}

void RuskavenClientLibrary::onInitDataSuccess()
{
    constexpr int smallDeviceMemory = 2048;
    logLine("Hello VOSK  onInitDataSuccess");
    // Taken out rather than run: it becomes the success callback of the upload below. So it waits
    // for that upload, or runs at once if the gate refuses it, and it needs a device with more
    // than 2048 of total memory.
    Callback onUploaded = mInit.success.take();
    if (DeviceManager::getInstance()->getTotalMemory() > smallDeviceMemory)
        uploadAllGameData(std::move(onUploaded), {});
}

void RuskavenClientLibrary::onInitDataFail()
{
    logLine("Hello VOSK  onInitDataFail");
    mInit.failure.run();
}

void RuskavenClientLibrary::getServerTime(std::function<void(int)> onReply)
{
    mTimeReply.park(std::move(onReply));
    call("getServerTime");
}

void RuskavenClientLibrary::onGetServerTimeSuccess(std::int64_t seconds)
{
    logLine("RuskavenClientLibrary::onGetServerTimeSuccess timestamp={}", seconds);
    // The property keeps the full 64-bit value; the callback takes an int and gets the saturated
    // one.
    setServerTime(seconds);
    mTimeReply.run(saturate(seconds));
}

void RuskavenClientLibrary::onGetServerTimeFail()
{
    // The parked callback is not run and stays in its slot until a new request replaces it.
    logAnswer("onGetServerTimeFail");
}

void RuskavenClientLibrary::getActivityInfo(TextReply onReply)
{
    mActivityList.park(std::move(onReply));
    call("getActivityInfo");
}

void RuskavenClientLibrary::onGetActivityInfoSuccess(const ReplyText& json)
{
    logAnswer("onGetActivityInfoSuccess", json);
    // The parser only logs, so the callback gets the text exactly as it came, even when it is null
    // or malformed.
    parseActivityInfoJSONString(json);
    mActivityList.run(json);
}

void RuskavenClientLibrary::onGetActivityInfoFail()
{
    logAnswer("onGetActivityInfoFail");
}

void RuskavenClientLibrary::parseActivityInfoJSONString(const ReplyText& json)
{
    if (!json) return logActivityLine("no jsonString");
    logActivityLine("jsonString=" + *json);
    const Json list = Json::parse(*json);
    // A text that failed to parse tests false, which tells it from valid JSON of another kind.
    if (!list.isArray()) return logActivityLine(list ? "not IsArray" : "HasParseError");
    for (const Json& activity : list.items()) {
        logActivity(activity);
        // The first activity without a metadata object ends the logging. If the second of three
        // lacks it, the second is still logged and the third is not.
        if (!activity.has("metadata")) return logActivityLine("hasn't properties");
        if (!activity["metadata"].isObject()) return logActivityLine("properties is not object");
    }
}

void RuskavenClientLibrary::getLeaderboard(std::string_view board, std::string_view second, BoardReply onReply)
{
    mLeaderboard.park(std::move(onReply));
    call("getLeaderboard", board, second);
}

void RuskavenClientLibrary::onGetLeaderboardSyncFinish(const ReplyText& board, const ReplyText& json)
{
    // One missing half counts as a failed request, so the callback sees both texts or neither.
    if (!board || !json) return mLeaderboard.run(std::nullopt, std::nullopt);
    mLeaderboard.run(board, json);
}

void RuskavenClientLibrary::getLeaderboardSettlementRecords(TextReply onReply)
{
    mSettlementRecords.park(std::move(onReply));
    call("getLeaderboardSettlementRecords");
}

void RuskavenClientLibrary::confirmLeaderboardSettlementRecords(std::string_view records) const
{
    call("confirmLeaderboardSettlementRecords", records);
}

void RuskavenClientLibrary::request(std::string_view method, OutcomeSlots& slots, Callback onSuccess,
                                    Callback onFailure)
{
    logLine("RuskavenClientLibrary::{}", method);
    // Shared by login, logout and deletion, each with slots of its own. Publishing precedes the
    // call, so a host that reads the document from another thread while it handles the request
    // gets the current state.
    slots.park(std::move(onSuccess), std::move(onFailure));
    publishGameData();
    call(method);
}

void RuskavenClientLibrary::loginServer(Callback onSuccess, Callback onFailure)
{
    request("loginServer", mLogin, std::move(onSuccess), std::move(onFailure));
}

void RuskavenClientLibrary::onLoginServerSuccess(const ReplyText& json)
{
    logAnswer("onLoginServerSuccess", json);
    // The order matters: the login callback already sees the merged data, and the upload sends the
    // merged state rather than what the device held before. A gate refusal also reaches the
    // delegate as a success.
    parseGameDataJSONString(json);
    mLogin.success.run();
    uploadAllGameData([] { LoginDelegate::getInstance()->onLoginAndSavePlayerSuccess(); },
                      [] { LoginDelegate::getInstance()->onLoginAndSavePlayerFail(); });
}

void RuskavenClientLibrary::onLoginServerFail()
{
    logAnswer("onLoginServerFail");
    mLogin.failure.run();
}

void RuskavenClientLibrary::logoutServer(Callback onSuccess, Callback onFailure)
{
    request("logoutServer", mLogout, std::move(onSuccess), std::move(onFailure));
}

void RuskavenClientLibrary::onLogoutServerSuccess(const ReplyText& json)
{
    logAnswer("onLogoutServerSuccess", json);
    parseGameDataJSONString(json);
    mLogout.success.run();
}

void RuskavenClientLibrary::onLogoutServerFail()
{
    logAnswer("onLogoutServerFail");
    mLogout.failure.run();
}

void RuskavenClientLibrary::deleteAccount(Callback onSuccess, Callback onFailure)
{
    request("deleteAccount", mDeletion, std::move(onSuccess), std::move(onFailure));
}

void RuskavenClientLibrary::onDeleteAccountSuccess()
{
    logAnswer("onDeleteAccountSuccess");
    mDeletion.success.run();
}

void RuskavenClientLibrary::onDeleteAccountFail()
{
    logAnswer("onDeleteAccountFail");
    mDeletion.failure.run();
}

void RuskavenClientLibrary::onGetPlayerInfoSuccess(const ReplyText& json)
{
    logAnswer("onGetPlayerInfoSuccess", json);
    // No slot belongs to this answer; merging the copy is its whole effect.
    parseGameDataJSONString(json);
}

void RuskavenClientLibrary::onGetPlayerInfoFail()
{
    logAnswer("onGetPlayerInfoFail");
}

void RuskavenClientLibrary::uploadAllGameData(Callback onSuccess, Callback onFailure)
{
    logLine("RuskavenClientLibrary::uploadAllGameData");
    saveRusKavenPlayerInfo(generateGameDataJSONString(), std::move(onSuccess), std::move(onFailure));
}

void RuskavenClientLibrary::uploadListGameData(const std::vector<GameDataEntry>& entries, Callback onSuccess,
                                               Callback onFailure)
{
    logLine("RuskavenClientLibrary::uploadListGameData");
    const LoginDelegate* login = LoginDelegate::getInstance();
    // Returns before anything is parked, so neither callback runs and those of a save still under
    // way stay in place.
    if (!login->getNetType() || !(login->checkLogined() || hasPlayerId())) return;
    saveRusKavenPlayerInfo(generateListGameDataJSONString(entries), std::move(onSuccess), std::move(onFailure));
}

void RuskavenClientLibrary::saveRusKavenPlayerInfo(const std::string& json, Callback onSuccess, Callback onFailure)
{
    // Parked before the gate, because a refusal runs the success callback out of this slot. All
    // uploads share the slot: a second save displaces the callbacks of an unanswered first one,
    // though both texts stay queued.
    mSave.park(std::move(onSuccess), std::move(onFailure));
    if (!passesUploadGate()) return mSave.success.run();
    publishGameData();
    // Only a call that returned true is queued. Each answer takes one text off, so an entry
    // without an answer would shift every later match.
    if (call("saveRusKavenPlayerInfo", json)) mUploadsUnderWay.push_back(json);
}

std::optional<std::string> RuskavenClientLibrary::takeAnsweredUpload()
{
    if (mUploadsUnderWay.empty()) return std::nullopt;
    // Answers are matched in sending order: after uploads A and B, the first answer takes A and
    // the second B. An answer with an empty queue yields nothing, which equals no document.
    std::string oldest = std::move(mUploadsUnderWay.front());
    mUploadsUnderWay.pop_front();
    return oldest;
}

void RuskavenClientLibrary::onSavePlayerInfoSuccess()
{
    logLine("Hello VOSK  onSavePlayerInfoSuccess");
    const auto uploaded = takeAnsweredUpload();
    // Runs before the comparison below, so that whatever the callback changes in the game data
    // still counts as not uploaded.
    mSave.success.run();
    // What changed meanwhile is not with the backend yet, and keeps its mark.
    if (uploaded == gameDataDocument()) gameData().setHasDataChanged(false);
}

void RuskavenClientLibrary::onSavePlayerInfoFail()
{
    logLine("Hello VOSK  onSavePlayerInfoFail");
    // The failed text must leave the queue too, or the next answer would be matched with it.
    takeAnsweredUpload();
    mSave.failure.run();
}

bool uploadBeforeBoard(const std::string& caller, std::function<void()> then)
{
    constexpr int pauseBetweenUploads = 30; // seconds
    GameData& data = gameData();
    const std::int64_t sinceUpload = data.getServerTime() - data.getLastLeaderboardSaveDataTime();
    logLine("{} serverTime={}, lastLeaderboardSaveDataTime={}, offsetTime={}", caller, data.getServerTime(),
            data.getLastLeaderboardSaveDataTime(), sinceUpload);
    // With the last upload at 1000, a server time of 1029 is too early and 1030 is not.
    // addRequestMc stands last because it raises the mask, which only the callbacks below take
    // down again.
    if (sinceUpload < pauseBetweenUploads || !data.getHasDataChanged() || !data.addRequestMc()) return false;

    // Holds its own copy of `caller` and owns `then`, since the answer can come after this
    // function has returned. A gate refusal runs it at once, so `then` may also run before the
    // return.
    const auto onSuccess = [&data, caller, then = std::move(then)] {
        data.removeRequestMc();
        logLine("{} uploadAllGameData success", caller);
        // Only a success moves the time, so after a failure the next board may try again without
        // the pause.
        data.setLastLeaderboardSaveDataTime(data.getServerTime());
        then();
    };
    RuskavenClientLibrary::getInstance()->uploadAllGameData(onSuccess, [&data, caller] {
        logLine("{} uploadAllGameData fail", caller);
        data.removeRequestMc();
    });
    return true;
}

} // namespace kestrune
