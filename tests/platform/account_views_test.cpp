/*
 * Drives the login panel and its delete confirmation by taps, and checks what reaches the host and
 * the shared LoginDelegate. Tests set the login type and uid on the delegate before opening the
 * panel, because it picks its page from them. Removing the layer closes the panel; host answers
 * are then injected through native::login to show that the outcome does not depend on the view.
 */
#include "game/backend/natives.h"
#include "game/platform/delete_confirm_view.h"
#include "game/platform/login_delegate.h"
#include "game/platform/login_view.h"
#include "tests/platform/platform_fixture.h"

namespace kestrune {
namespace {

class AccountViews : public OnAScreen {
protected:
    AccountViews() { gameData().setServerTime(static_cast<int>(defaultDriverTime)); }

    LoginView& open()
    {
        root = addToScene(make<Layer>(), 6000);
        auto* view = make<LoginView>();
        root->addChild(view);
        game.frame();
        return *view;
    }

    static UiComponent& part(std::initializer_list<const char*> path, Node& from)
    {
        // The path must name existing children, outermost first, and end at a UiComponent, since
        // the result is dereferenced directly.
        Node* node = &from;
        for (const char* name : path)
            node = node->getChildByName(name);
        return *dynamic_cast<UiComponent*>(node);
    }

    static LoginDelegate& login() { return *LoginDelegate::getInstance(); }

    // Weak, so that the fixture does not keep the layer alive once a test has removed it to close
    // the panel.
    Weak<Node> root;
};

TEST_F(AccountViews, ThePanelFollowsTheLoginStateAndHoldsBackAppOpenAds)
{
    login().setGotLoginReward(true, false);
    Node& view = open();
    UiComponent& pages = part({"comLoginView"}, view);
    EXPECT_EQ(pages.getPage("c1"), "login");
    EXPECT_EQ(part({"com_login", "btn_facebook"}, pages).getPage("coin"), "no_coin");
    EXPECT_TRUE(login().getIsImplLogin());
    EXPECT_THAT(hostCalls(game), Contains("setIsShowAppOpenAds(false)"));
    root->removeFromParent();
    game.frame();
    EXPECT_FALSE(login().getIsImplLogin());
    EXPECT_THAT(hostCalls(game), Contains("setIsShowAppOpenAds(true)"));

    login().setLoginType(BFLoginType::Google);
    login().setLoginUid("gp-1");
    UiComponent& loggedIn = part({"comLoginView"}, open());
    EXPECT_EQ(loggedIn.getPage("c1"), "logout");
    EXPECT_EQ(part({"com_logout", "btn_logout"}, loggedIn).getPage("state"), "google");
}

TEST_F(AccountViews, TwoQuickPressesStartOneLogin)
{
    open();
    ASSERT_TRUE(game.tap("btn_google"));
    EXPECT_TRUE(game.shows("GOOGLE"));
    // With the host silent the first login stays pending, so the second press meets a request
    // still in progress.
    game.host().ignore(hostClass::login, "login");
    game.calls();
    game.tap("btn_login");
    game.tap("btn_login");
    EXPECT_EQ(std::ranges::count(hostCalls(game), "login()"), 1);
    EXPECT_EQ(login().getLoginType(), BFLoginType::Google);
}

TEST_F(AccountViews, ALogoutAnsweredAfterThePanelClosedStillLogsOut)
{
    login().setLoginType(BFLoginType::Facebook);
    login().setLoginUid("fb-1");
    open();
    game.host().ignore(hostClass::login, "logout");
    ASSERT_TRUE(game.tap("btn_logout"));
    root->removeFromParent();
    game.frame();
    native::login::onLogoutSuccess();
    game.wait(0.5);
    EXPECT_FALSE(login().checkLogined());
    EXPECT_EQ(login().getLoginType(), BFLoginType::None);
    EXPECT_TRUE(screenTakesTaps()) << "the wait overlay is gone";
}

TEST_F(AccountViews, DeletionIsArmedAfterFiveSecondsAndWipesEvenWhenTheViewHasGone)
{
    login().setLoginType(BFLoginType::Facebook);
    login().setLoginUid("fb-1");
    open();
    ASSERT_TRUE(game.tap("btn_delete"));
    // The countdown shows whole seconds left, hence 4s right after opening. The early press is
    // dropped: 4.5 s later nothing has been sent, and the next 0.5 s completes the five seconds.
    EXPECT_TRUE(game.shows("4s"));
    game.tap("deleteBtn");
    game.wait(4.5);
    EXPECT_THAT(hostCalls(game), Not(Contains("deleteAccount()")));
    game.wait(0.5);
    EXPECT_THAT(game.texts(), Not(Contains(testing::EndsWith("s")))) << "the countdown has gone";
    game.host().ignore(hostClass::login, "deleteAccount");
    game.tap("deleteBtn");
    game.tap("deleteBtn");
    EXPECT_EQ(std::ranges::count(hostCalls(game), "deleteAccount()"), 1);
    root->removeFromParent();
    game.frame();
    // The answer arrives with the view already removed, yet it must still wipe the saved data and
    // quit.
    native::login::onDeleteAccountSuccess();
    game.wait(0.5);
    EXPECT_THAT(hostCalls(game), Contains("deleteUserDefault()"));
    EXPECT_TRUE(game.hasQuit());
}

} // namespace
} // namespace kestrune
