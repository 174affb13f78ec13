#pragma once

#include "game/backend/ruskaven_client_library.h"

/// What the host's login library and backend client call, under the rules of game/platform/natives.h.
namespace kestrune::native {

namespace login {
int getLoginType();
std::string getLoginUid();
void onLoginSuccess(const std::string& uid, const std::string& name);
void onLoginCancel();
void onLoginFailure();
void onLogoutSuccess();
void onLogoutFailure();
void onDeleteAccountSuccess();
void onDeleteAccountFailure();
} // namespace login

namespace backend {
/// Off the main thread, the document as it was at the game's last request.
std::string generateGameDataJSONString();
void setRusKavenPlayerID(const ReplyText& id);
void onInitDataSuccess();
void onInitDataFail();
void onSavePlayerInfoSuccess();
void onSavePlayerInfoFail();
void onLeaderboardFinish(const ReplyText& board, const ReplyText& json);
void onLeaderboardSettlementRecords(const ReplyText& json);
void onGetPlayerInfoSuccess(const ReplyText& json);
void onGetPlayerInfoFail();
void onGetActivityInfoSuccess(const ReplyText& json);
void onGetActivityInfoFail();
void onGetServerTimeSuccess(std::int64_t seconds);
void onGetServerTimeFail();
void onLoginServerSuccess(const ReplyText& json);
void onLoginServerFail();
void onLogoutServerSuccess(const ReplyText& json);
void onLogoutServerFail();
void onDeleteAccountSuccess();
void onDeleteAccountFail();
} // namespace backend

} // namespace kestrune::native
