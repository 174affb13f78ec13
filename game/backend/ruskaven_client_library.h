#pragma once

#include "engine/core/property.h"
#include "engine/host/host.h"
#include "engine/host/outcome_slots.h"

#include <deque>

namespace kestrune {

/// A text of the backend's; nothing when the host sent null.
using ReplyText = std::optional<std::string>;

/// Kinds 1 to 5 are texts as well.
enum class GameDataType { Flag = 6, Text = 7 };

/// One property of a partial upload.
struct GameDataEntry {
    GameDataType type;
    std::string key;
    std::string value;
};

/// The bridge to the host's backend client: the player id, the cloud copy, the server time, activities and boards.
/// Each kind of request has one slot, so a new request drops the callbacks of the last. Nothing times out.
class RuskavenClientLibrary : public HostClass {
public:
    using Callback = std::function<void()>;
    using TextReply = std::function<void(const ReplyText& json)>;
    /// Gets nothing for both when the request failed.
    using BoardReply = std::function<void(const ReplyText& board, const ReplyText& json)>;

    static RuskavenClientLibrary* getInstance();

    /// "0" until the backend has assigned one.
    std::string getRusKavenPlayerID() const { return mPlayerId; }
    bool hasPlayerId() const;
    void setRusKavenPlayerID(const ReplyText& id);
    /// As last received; the running one is `GameData::getServerTime`.
    KESTRUNE_PROPERTY(std::int64_t, ServerTime);

    // Requests
    void initData(Callback onSuccess, Callback onFailure);
    void getServerTime(std::function<void(int seconds)> onReply);
    /// A failure is only logged.
    void getActivityInfo(TextReply onReply);
    void getLeaderboard(std::string_view board, std::string_view second, BoardReply onReply);
    void cleanGetLeaderboardCallback() { mLeaderboard.clear(); }
    void getLeaderboardSettlementRecords(TextReply onReply);
    void confirmLeaderboardSettlementRecords(std::string_view records) const;
    void loginServer(Callback onSuccess, Callback onFailure);
    void logoutServer(Callback onSuccess, Callback onFailure);
    void deleteAccount(Callback onSuccess, Callback onFailure);

    // Uploads. One that the fair-play check refuses sends nothing and runs `onSuccess` at once, so that play goes on.
    void uploadAllGameData(Callback onSuccess, Callback onFailure);
    /// Does nothing while offline, or without an account and a player id.
    void uploadListGameData(const std::vector<GameDataEntry>& entries, Callback onSuccess, Callback onFailure);
    void saveRusKavenPlayerInfo(const std::string& json, Callback onSuccess, Callback onFailure);

    // The game-data document: game_data_json.cpp
    static std::string generateGameDataJSONString();
    static std::string generateSingleGameDataJSONString(GameDataType type, std::string key, std::string value);
    static std::string generateListGameDataJSONString(const std::vector<GameDataEntry>& entries);
    /// Leaves a copy of the document for a host that asks for it from a thread of its own.
    static void publishGameData();
    /// The document as it is now on the main thread, and as last published on any other.
    static std::string gameDataForHost();
    /// Merges the backend's copy into the game: cloud_merge.cpp. One that cannot be read changes nothing.
    static void parseGameDataJSONString(const ReplyText& json);
    /// Only logs.
    static void parseActivityInfoJSONString(const ReplyText& json);

    // The host's answers
    void onInitDataSuccess();
    void onInitDataFail();
    void onSavePlayerInfoSuccess();
    void onSavePlayerInfoFail();
    void onLoginServerSuccess(const ReplyText& json);
    void onLoginServerFail();
    void onLogoutServerSuccess(const ReplyText& json);
    void onLogoutServerFail();
    void onDeleteAccountSuccess();
    void onDeleteAccountFail();
    void onGetPlayerInfoSuccess(const ReplyText& json);
    void onGetPlayerInfoFail();
    void onGetActivityInfoSuccess(const ReplyText& json);
    void onGetActivityInfoFail();
    void onGetServerTimeSuccess(std::int64_t seconds);
    void onGetServerTimeFail();
    void onGetLeaderboardSyncFinish(const ReplyText& board, const ReplyText& json);
    void onGetLeaderboardSettlementRecordsFinish(const ReplyText& json) { mSettlementRecords.run(json); }

private:
    RuskavenClientLibrary();
    void request(std::string_view method, OutcomeSlots& slots, Callback onSuccess, Callback onFailure);
    /// The document of the upload that is being answered.
    std::optional<std::string> takeAnsweredUpload();

    std::string mPlayerId;
    std::deque<std::string> mUploadsUnderWay;
    CallbackSlot<const ReplyText&, const ReplyText&> mLeaderboard;
    CallbackSlot<const ReplyText&> mSettlementRecords;
    CallbackSlot<const ReplyText&> mActivityList;
    CallbackSlot<int> mTimeReply;
    OutcomeSlots mInit;
    OutcomeSlots mSave;
    OutcomeSlots mLogin;
    OutcomeSlots mLogout;
    OutcomeSlots mDeletion;
};

/// Before a board opens: uploads behind the request mask, when the data has changed and the last such upload is half
/// a minute old. `then` runs once that has succeeded. False when no upload is due; `caller` names it in the log.
bool uploadBeforeBoard(const std::string& caller, std::function<void()> then);

} // namespace kestrune
