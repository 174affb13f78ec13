/*
 * Takes the host's calls and passes them to the game. The callbacks are queued for the main thread
 * through post, and their handlers in LoginDelegate or the client do the work there. The three
 * getters must answer at once, so they call straight through and rely on published copies instead
 * of the queue.
 */
#include "game/backend/natives.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "game/platform/login_delegate.h"

namespace kestrune::native {
namespace {

using Client = RuskavenClientLibrary;

// The arguments are captured by value, so the queued call stays valid after the host's strings are
// gone. The instance is fetched only when the call runs on the main thread. Arguments and
// parameters are deduced apart, so the two need not have the same types. Nothing comes back to the
// caller, so a handler has to return void.
template <typename Bridge, typename... Parameters, typename... Args>
void post(void (Bridge::*handler)(Parameters...), const Args&... args)
{
    postToMain([=] { (Bridge::getInstance()->*handler)(args...); });
}

} // namespace

int login::getLoginType()
{
    // Reads the published account and not the delegate itself, so it need not wait for the main
    // thread.
    return static_cast<int>(LoginDelegate::publishedAccount().get().type);
}

std::string login::getLoginUid()
{
    return LoginDelegate::publishedAccount().get().uid;
}

void login::onLoginSuccess(const std::string& uid, const std::string& name)
{
    post(&LoginDelegate::onLoginSuccess, uid, name);
}

void login::onLoginCancel()
{
    post(&LoginDelegate::onLoginCancel);
}

void login::onLoginFailure()
{
    post(&LoginDelegate::onLoginFailure);
}

void login::onLogoutSuccess()
{
    post(&LoginDelegate::onLogoutSuccess);
}

void login::onLogoutFailure()
{
    post(&LoginDelegate::onLogoutFailure);
}

void login::onDeleteAccountSuccess()
{
    post(&LoginDelegate::onDeleteAccountSuccess);
}

void login::onDeleteAccountFailure()
{
    post(&LoginDelegate::onDeleteAccountFailure);
}

std::string backend::generateGameDataJSONString()
{
    // Not posted, because the host needs the text as the return value; gameDataForHost picks the
    // answer that suits the calling thread.
    return Client::gameDataForHost();
}

void backend::setRusKavenPlayerID(const ReplyText& id)
{
    // An absent reply is passed on as it is, and dealing with it is left to the handler.
    post(&Client::setRusKavenPlayerID, id);
}

void backend::onInitDataSuccess()
{
    // Logged before queueing, so the line marks the arrival of the answer and not the moment it is
    // handled.
    logLine("RuskavenClientLibrary jni onInitDataSuccess");
    post(&Client::onInitDataSuccess);
}

void backend::onInitDataFail()
{
    logLine("RuskavenClientLibrary jni onInitDataFail");
    post(&Client::onInitDataFail);
}

void backend::onSavePlayerInfoSuccess()
{
    logLine("RuskavenClientLibrary jni onSavePlayerInfoSuccess");
    post(&Client::onSavePlayerInfoSuccess);
}

void backend::onSavePlayerInfoFail()
{
    logLine("RuskavenClientLibrary jni onSavePlayerInfoFail");
    post(&Client::onSavePlayerInfoFail);
}

void backend::onLeaderboardFinish(const ReplyText& board, const ReplyText& json)
{
    // The board's name and its reply travel in one queued call, so replies for several boards
    // can't be mixed up.
    post(&Client::onGetLeaderboardSyncFinish, board, json);
}

void backend::onLeaderboardSettlementRecords(const ReplyText& json)
{
    post(&Client::onGetLeaderboardSettlementRecordsFinish, json);
}

void backend::onGetPlayerInfoSuccess(const ReplyText& json)
{
    post(&Client::onGetPlayerInfoSuccess, json);
}

void backend::onGetPlayerInfoFail()
{
    post(&Client::onGetPlayerInfoFail);
}

void backend::onGetActivityInfoSuccess(const ReplyText& json)
{
    post(&Client::onGetActivityInfoSuccess, json);
}

void backend::onGetActivityInfoFail()
{
    post(&Client::onGetActivityInfoFail);
}

void backend::onGetServerTimeSuccess(std::int64_t seconds)
{
    post(&Client::onGetServerTimeSuccess, seconds);
}

void backend::onGetServerTimeFail()
{
    post(&Client::onGetServerTimeFail);
}

void backend::onLoginServerSuccess(const ReplyText& json)
{
    post(&Client::onLoginServerSuccess, json);
}

void backend::onLoginServerFail()
{
    post(&Client::onLoginServerFail);
}

void backend::onLogoutServerSuccess(const ReplyText& json)
{
    post(&Client::onLogoutServerSuccess, json);
}

void backend::onLogoutServerFail()
{
    post(&Client::onLogoutServerFail);
}

// The login has a callback of the same name that goes to LoginDelegate; this one reports to the
// client.
void backend::onDeleteAccountSuccess()
{
    post(&Client::onDeleteAccountSuccess);
}

void backend::onDeleteAccountFail()
{
    post(&Client::onDeleteAccountFail);
}

} // namespace kestrune::native
