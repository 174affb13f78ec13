/*
 * Checks login, logout and account deletion through the LoginDelegate, without the login view.
 * Requests go to the host, which either shows a card for the test to accept or is replaced by a
 * scripted or silent answer. Callbacks append to outcomes, so its contents show which of them ran,
 * in what order and how often.
 */
#include "engine/io/store.h"
#include "game/backend/keys.h"
#include "game/backend/natives.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/platform/delete_confirm_view.h"
#include "game/platform/login_delegate.h"
#include "game/platform/login_view.h"
#include "tests/platform/platform_fixture.h"

namespace kestrune {
namespace {

using testing::StartsWith;

class Login : public OnAScreen {
protected:
    Login() { gameData().setServerTime(static_cast<int>(defaultDriverTime)); }

    static LoginDelegate& login() { return *LoginDelegate::getInstance(); }

    /// Logs in as the login view does, and answers the host's card.
    bool logIn(BFLoginType type)
    {
        login().setLoginType(type);
        login().login([this] { outcomes.push_back("success"); }, [this] { outcomes.push_back("failure"); });
        // False means that no card came up within the limit. After accepting, the wait gives the
        // login time to finish before the caller looks at outcomes.
        if (!game.until("hostLoginAccept", 2)) return false;
        game.tap("hostLoginAccept");
        game.wait(0.5);
        return true;
    }

    std::vector<std::string> outcomes;
};

TEST_F(Login, AFirstFacebookLoginPaysOnceAndGoogleNever)
{
    ASSERT_TRUE(logIn(BFLoginType::Google));
    EXPECT_EQ(gameData().getGlodNum(), 0);
    EXPECT_TRUE(login().getIsLoginGame());
    login().resetLoginInfo();
    ASSERT_TRUE(logIn(BFLoginType::Facebook));
    ASSERT_TRUE(logIn(BFLoginType::Facebook));
    // Both Facebook logins succeed, but the total equals a single reward, so the second paid
    // nothing. The Google login before them left the total at 0.
    EXPECT_EQ(gameData().getGlodNum(), login().getLoginRewardCoin());
    EXPECT_THAT(outcomes, ElementsAre("success", "success", "success"));
    EXPECT_THAT(hostCalls(game), Contains(StartsWith("trackSingleEvent(LOGIN_IN, LOGIN_STATE, success)")));
}

TEST(LoginReward, IsReadAtStartSoThatARestartPaysNothing)
{
    Installation app;
    app.options.emptyScene = true;
    // The flag has to be in the store before launch, because this test is about reading it at
    // start. That is why it builds its own Installation instead of using the fixture.
    app.withStore([](KeyValueStore& saved) { saved.setBool(key::loginRewardTaken.name, true); });
    app.launch([](Driver& game) {
        gameData().setServerTime(static_cast<int>(defaultDriverTime));
        EXPECT_TRUE(LoginDelegate::getInstance()->isGotLoginReward());
        LoginDelegate::getInstance()->setLoginType(BFLoginType::Facebook);
        LoginDelegate::getInstance()->login({}, {});
        ASSERT_TRUE(game.until("hostLoginAccept", 2));
        game.tap("hostLoginAccept");
        game.wait(0.5);
        EXPECT_EQ(gameData().getGlodNum(), 0);
    });
}

TEST_F(Login, WithoutNetworkEachRequestFailsOnceWithItsToast)
{
    game.set("network=off");
    login().setLoginType(BFLoginType::Facebook);
    login().login([this] { outcomes.push_back("login"); }, [this] { outcomes.push_back("login failed"); });
    login().logout([this] { outcomes.push_back("logout"); }, [this] { outcomes.push_back("logout failed"); });
    login().deleteAccount([this] { outcomes.push_back("deleted"); }, [this] { outcomes.push_back("delete failed"); });
    game.wait(1);
    // One entry for each request shows that its failure callback ran once and its success callback
    // not at all.
    EXPECT_THAT(outcomes, ElementsAre("login failed", "logout failed", "delete failed"));
    const std::vector<std::string> calls = hostCalls(game);
    EXPECT_THAT(calls, Contains("trackSingleEvent(LOGIN_IN, LOGIN_STATE, fail)"));
    EXPECT_THAT(calls, Not(Contains("login()")));
    // All three requests raise the same network alert; login adds its own failure alert on top.
    EXPECT_EQ(std::ranges::count(calls, "alert(" + getLocalString("code1") + ")"), 3);
    EXPECT_THAT(calls, Contains("alert(" + getLocalString("login_fai") + ")"));
}

TEST_F(Login, AnAccountThatTheBackendRefusesIsForgotten)
{
    // The provider says yes, but the backend cannot be reached.
    game.host().offer(hostClass::login, "login", [&] {
        // The network goes off only once the host has been asked. Were it off earlier, the login
        // would fail before reaching the provider, and the refusal by the backend would not be
        // tested.
        game.set("network=off");
        native::login::onLoginSuccess("fb-7", "Zoë");
    });
    login().setLoginType(BFLoginType::Facebook);
    login().login([this] { outcomes.push_back("success"); }, [this] { outcomes.push_back("failure"); });
    game.wait(0.5);
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_EQ(login().getLoginUid(), "");
    EXPECT_FALSE(login().checkLogined());
    // The refused uid must not linger in the generated game data either.
    EXPECT_EQ(RuskavenClientLibrary::generateGameDataJSONString().find("fb-7"), std::string::npos);
}

TEST_F(Login, ASecondLoginTellsOnlyItsOwnScreen)
{
    // A silent host keeps the first login open while the second starts. The one cancel that
    // follows counts as a failure and goes to the second pair of callbacks; the first pair is
    // dropped without being called.
    game.host().ignore(hostClass::login, "login");
    login().setLoginType(BFLoginType::Google);
    login().login([this] { outcomes.push_back("first"); }, [this] { outcomes.push_back("first failed"); });
    login().login([this] { outcomes.push_back("second"); }, [this] { outcomes.push_back("second failed"); });
    native::login::onLoginCancel();
    game.wait(0.5);
    EXPECT_THAT(outcomes, ElementsAre("second failed"));
}

} // namespace
} // namespace kestrune
