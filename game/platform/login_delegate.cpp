/*
 * Takes a player through login, logout and account deletion, each in two stages: first the host's
 * login library, then the backend. A request parks its callbacks and calls the host; on success
 * they are handed to the backend, on failure the failure callback runs here. The account, a
 * provider type and a user id, is held in memory, written to the store and published on each
 * change. The final login result arrives in onLoginAndSavePlayerSuccess or
 * onLoginAndSavePlayerFail, which set the completed mark.
 */
#include "game/platform/login_delegate.h"

#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "engine/io/store.h"
#include "game/backend/keys.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/platform/host_classes.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/saturate.h"
#include "game/ui/strings.h"

namespace kestrune {
namespace {

void alert(std::string_view key)
{
    FunctionLibrary::getInstance()->doAlert(getLocalString(key));
}

void track(std::string_view param, std::string_view value)
{
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("LOGIN_IN", param, value);
}

RuskavenClientLibrary& backend()
{
    return *RuskavenClientLibrary::getInstance();
}

} // namespace

// A type without a provider gives an empty tag, which login then reports as it is.
std::string providerTag(BFLoginType type)
{
    switch (type) {
    case BFLoginType::Facebook: return "fb";
    case BFLoginType::Google: return "gp";
    case BFLoginType::Apple: return "ap";
    default: return "";
    }
}

// The old keys are looked at only when the current ones hold no type, so they cannot replace a
// newer account. Publishing at the end gives readers a first value even when nothing was taken
// over.
LoginDelegate::LoginDelegate()
    : HostClass(hostClass::login), mAccount{static_cast<BFLoginType>(key::loginType.read()), key::loginUid.read()}
{
    if (mAccount.type == BFLoginType::None) takeOverOldKeys();
    publishedAccount().set(mAccount);
}

LoginDelegate* LoginDelegate::getInstance()
{
    static LoginDelegate instance;
    return &instance;
}

Published<LoginDelegate::Account>& LoginDelegate::publishedAccount()
{
    static Published<Account> account;
    return account;
}

void LoginDelegate::takeOverOldKeys()
{
    const Account old{static_cast<BFLoginType>(key::oldLoginType.read()), key::oldLoginUid.read()};
    // Half an account is of no use: without both a type and an id nothing is moved, and the old
    // entries stay.
    if (old.type == BFLoginType::None || old.uid.empty()) return;
    const bool rewardTaken = key::oldLoginRewardTaken.read();
    logLine("login-sequence LoginDelegate::init oldData oldLoginUid={}, oldLoginType={}, oldGotLoginReward={}",
            maskedAccountId, static_cast<int>(old.type), rewardTaken);
    setIsLoginGame(true);
    setLoginUid(old.uid);
    setLoginType(old.type);
    setGotLoginReward(rewardTaken, false);
    // Removed last, after their values have been written under the new keys.
    for (const char* name : {key::oldLoginUid.name, key::oldLoginType.name, key::oldLoginRewardTaken.name})
        store().remove(name);
}

// Memory, store and published copy change together. Type and id are set separately, so readers can
// briefly see a new id beside the old type.
void LoginDelegate::setLoginUid(const std::string& uid)
{
    mAccount.uid = uid;
    key::loginUid.write(uid);
    publishedAccount().set(mAccount);
}

void LoginDelegate::setLoginType(BFLoginType type)
{
    mAccount.type = type;
    key::loginType.write(static_cast<int>(type));
    publishedAccount().set(mAccount);
}

bool LoginDelegate::getIsLoginGame() const
{
    return key::loginCompleted.read();
}

void LoginDelegate::setIsLoginGame(bool completed)
{
    key::loginCompleted.write(completed);
}

bool LoginDelegate::checkLogined() const
{
    logLine("LoginDelegate::checkLogined loginType={}, loginUid={}", static_cast<int>(mAccount.type),
            mAccount.uid.empty() ? "" : maskedAccountId);
    // Both halves are required: a Facebook type with an empty id, as after a failed backend login,
    // counts as logged out.
    const bool loggedIn = mAccount.type != BFLoginType::None && !mAccount.uid.empty();
    logLine("LoginDelegate::checkLogined {}", loggedIn ? "logined" : "not logined");
    return loggedIn;
}

void LoginDelegate::resetLoginInfo()
{
    setIsLoginGame(false);
    setLoginUid("");
    setLoginType(BFLoginType::None);
}

void LoginDelegate::setGotLoginReward(bool taken, bool track)
{
    gameData().setBoolForKey(key::loginRewardTaken.name, taken, track);
}

// More than a query: when offline it also shows the player a toast.
bool LoginDelegate::isOnline() const
{
    if (getNetType()) return true;
    alert("code1");
    return false;
}

// The type must be set beforehand, since the reported tag is taken from it.
void LoginDelegate::login(Callback onSuccess, Callback onFailure)
{
    // Parked before the network check, because the offline path runs the failure callback from
    // this slot.
    mLogin.park(std::move(onSuccess), std::move(onFailure));
    if (!isOnline()) return onLoginFailure();
    track("LOGIN_TYPE", providerTag(mAccount.type));
    backend().publishGameData();
    call("login");
}

void LoginDelegate::logout(Callback onSuccess, Callback onFailure)
{
    mLogout.park(std::move(onSuccess), std::move(onFailure));
    if (!isOnline()) return onLogoutFailure();
    backend().publishGameData();
    call("logout");
}

void LoginDelegate::deleteAccount(Callback onSuccess, Callback onFailure)
{
    logLine("LoginDelegate::deleteAccount");
    mDeletion.park(std::move(onSuccess), std::move(onFailure));
    if (!isOnline()) return onDeleteAccountFailure();
    call("deleteAccount");
}

void LoginDelegate::onLoginSuccess(const std::string& uid, const std::string& name)
{
    track("LOGIN_STATE", "success");
    logLine("LoginDelegate::onLoginSuccess uid={}", maskedAccountId);
    logLine("LoginDelegate::onLoginSuccess name={}", name);
    logLine("LoginDelegate::onLoginSuccess LoginType={}", static_cast<int>(mAccount.type));
    setLoginUid(uid);
    // Left in place, the id would have this device upload over an account whose copy it has never merged.
    backend().loginServer(mLogin.success.take(), [this, onFailure = mLogin.failure.take()] {
        setLoginUid("");
        if (onFailure) onFailure();
    });
}

void LoginDelegate::onLoginFailure()
{
    logLine("LoginDelegate::onLoginFailure");
    endLogin("fail", "login_fai");
}

void LoginDelegate::onLoginCancel()
{
    logLine("LoginDelegate::onLoginCancel");
    endLogin("cancel", "login_can");
}

// Failure and cancellation both run the failure callback; only the tracked state and the toast
// differ.
void LoginDelegate::endLogin(std::string_view state, std::string_view toastKey)
{
    track("LOGIN_STATE", state);
    mLogin.failure.run();
    alert(toastKey);
}

// The host's logout is only the first half, so success is not reported yet; the backend gets both
// callbacks.
void LoginDelegate::onLogoutSuccess()
{
    logLine("LoginDelegate::onLogoutSuccess");
    backend().logoutServer(mLogout.success.take(), mLogout.failure.take());
}

void LoginDelegate::onLogoutFailure()
{
    logLine("LoginDelegate::onLogoutFailure");
    mLogout.failure.run();
}

void LoginDelegate::onDeleteAccountSuccess()
{
    logLine("LoginDelegate::onDeleteAccountSuccess");
    backend().deleteAccount(mDeletion.success.take(), mDeletion.failure.take());
}

void LoginDelegate::onDeleteAccountFailure()
{
    logLine("LoginDelegate::onDeleteAccountFailure");
    mDeletion.failure.run();
}

void LoginDelegate::onLoginAndSavePlayerSuccess()
{
    logLine("LoginDelegate::onLoginAndSavePlayerSuccess");
    mIsImplLogin = false;
    setIsLoginGame(true);
    // The reward is for Facebook alone and given once. A Google login leaves the mark unset, so a
    // later Facebook login can still earn it.
    if (isGotLoginReward() || mAccount.type != BFLoginType::Facebook) return;
    setGotLoginReward(true, true);
    gameData().updateGlodNum(saturatingAdd(gameData().getGlodNum(), getLoginRewardCoin()), false);
    notify(notice::goldUp);
}

// Clears the completed mark but leaves the account's type and id as they are.
void LoginDelegate::onLoginAndSavePlayerFail()
{
    logLine("LoginDelegate::onLoginAndSavePlayerFail");
    gameData().removeLoginMc();
    mIsImplLogin = false;
    setIsLoginGame(false);
    alert("login_fai");
}

} // namespace kestrune
