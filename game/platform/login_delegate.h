#pragma once

#include "engine/core/property.h"
#include "engine/host/host.h"
#include "engine/host/outcome_slots.h"
#include "engine/host/published.h"
#include "game/state/keys.h"

namespace kestrune {

enum class BFLoginType { Facebook, Google, Apple, None };

/// "fb", "gp" or "ap"; empty for no provider.
std::string providerTag(BFLoginType type);

/// Takes the place of an account id in the log: the id is all that proves an account.
inline constexpr char maskedAccountId[] = "***";

/// Who is logged in, and the bridge to the host's login library. What the provider accepts goes on to the backend,
/// which has the last word.
class LoginDelegate : public HostClass {
public:
    using Callback = std::function<void()>;
    struct Account {
        BFLoginType type = BFLoginType::None;
        std::string uid;
    };

    static LoginDelegate* getInstance();
    /// For natives, which may ask from any thread.
    static Published<Account>& publishedAccount();

    // The state. Setters save at once.
    const std::string& getLoginUid() const { return mAccount.uid; }
    void setLoginUid(const std::string& uid);
    BFLoginType getLoginType() const { return mAccount.type; }
    void setLoginType(BFLoginType type);
    /// Whether the last login went through to its upload.
    bool getIsLoginGame() const;
    void setIsLoginGame(bool completed);
    KESTRUNE_PROPERTY(bool, IsImplLogin); ///< the login view is open
    bool checkLogined() const;
    void resetLoginInfo();

    // The coins for the first Facebook login
    int getLoginRewardCoin() const { return 300; }
    bool isGotLoginReward() const { return key::loginRewardTaken.read(); }
    void setGotLoginReward(bool taken, bool track);

    // Requests. A new one replaces the callbacks of the last of its kind.
    bool getNetType() const { return ask<bool>("getNetType"); }
    void login(Callback onSuccess, Callback onFailure);
    void logout(Callback onSuccess, Callback onFailure);
    void deleteAccount(Callback onSuccess, Callback onFailure);

    // The provider's answers
    void onLoginSuccess(const std::string& uid, const std::string& name);
    void onLoginFailure();
    void onLoginCancel();
    void onLogoutSuccess();
    void onLogoutFailure();
    void onDeleteAccountSuccess();
    void onDeleteAccountFailure();

    // How the upload after a login ended
    void onLoginAndSavePlayerSuccess();
    void onLoginAndSavePlayerFail();

private:
    LoginDelegate();
    void takeOverOldKeys();
    /// Tells the player when it is not.
    bool isOnline() const;
    void endLogin(std::string_view state, std::string_view toastKey);

    Account mAccount;
    OutcomeSlots mLogin;
    OutcomeSlots mLogout;
    OutcomeSlots mDeletion;
};

} // namespace kestrune
