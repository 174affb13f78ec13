/*
 * Checks the dialog that removes a player's data, from the button to the end of the game. Without
 * a login, agreeing wipes the store and quits; with one, the server's reply decides. The last test
 * hands replies straight to the static completion handler, so it needs neither a dialog nor a
 * request.
 */
#include "engine/io/store.h"
#include "engine/net/http.h"
#include "game/backend/sync_servers.h"
#include "game/platform/login_delegate.h"
#include "game/platform/remove_account.h"
#include "tests/platform/platform_fixture.h"

namespace kestrune {
namespace {

class RemovingData : public OnAScreen {
protected:
    void ask()
    {
        addToScene(make<RemoveAccount>(), 999);
        game.wait(0.3);
    }
};

TEST_F(RemovingData, NoKeepsEverythingAndYesWithoutALoginEndsTheGame)
{
    // Planted so that its absence at the end proves the wipe.
    store().setBool("clearData", true);
    ask();
    ASSERT_TRUE(game.tap("mNoBtn"));
    EXPECT_FALSE(game.find("RemoveAccount"));
    EXPECT_FALSE(game.hasQuit());

    ask();
    EXPECT_FALSE(screenTakesTaps());
    ASSERT_TRUE(game.tap("mYesBtn"));
    EXPECT_FALSE(game.find("RemoveAccount"));
    ASSERT_TRUE(game.find("QuitGameDialog"));
    EXPECT_TRUE(game.shows("Your data was removed."));
    game.wait(1.2);
    EXPECT_TRUE(game.hasQuit());
    EXPECT_FALSE(store().contains("clearData"));
}

TEST_F(RemovingData, YesWithALoginWaitsForAnAnswerThatNeverComes)
{
    LoginDelegate::getInstance()->setLoginUid("player-7");
    ask();
    ASSERT_TRUE(game.tap("mYesBtn"));
    EXPECT_TRUE(game.find("dialog_progress"));
    EXPECT_FALSE(game.find("QuitGameDialog"));
    // The progress dialog gives up after ten seconds, and that counts as a failure: one toast, and
    // the game goes on.
    game.wait(10.1);
    EXPECT_FALSE(game.find("dialog_progress"));
    EXPECT_THAT(toasts, ElementsAre(1));
    EXPECT_FALSE(game.hasQuit());
}

TEST_F(RemovingData, OnlyAServerThatSaysRemovedEndsTheGame)
{
    const HttpResponse refused{.succeeded = true, .status = 200, .body = R"({"result": 0})"};
    const HttpResponse broken{.succeeded = true, .status = 200, .body = "{result"};
    // A refusal, a body that is not JSON and no response at all each give one toast. Status 200
    // alone is not enough, and the handler has to cope with a null pointer.
    for (const HttpResponse* reply : {&refused, &broken, static_cast<const HttpResponse*>(nullptr)})
        RemoveAccount::onHttpRequestCompleted(reply);
    game.wait(0.1);
    EXPECT_THAT(toasts, ElementsAre(1, 1, 1));
    EXPECT_FALSE(game.find("QuitGameDialog"));

    // Set first, so that its fall to false can be put down to the accepted removal.
    SyncServers::getInstance()->setLoginSign(true);
    const HttpResponse removed{.succeeded = true, .status = 200, .body = R"({"result": 1})"};
    RemoveAccount::onHttpRequestCompleted(&removed);
    game.wait(0.1);
    EXPECT_FALSE(SyncServers::getInstance()->getLoginSign());
    EXPECT_TRUE(game.find("QuitGameDialog"));
}

} // namespace
} // namespace kestrune
