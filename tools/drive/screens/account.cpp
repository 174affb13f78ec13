#include "engine/core/director.h"
#include "game/app/home_scene.h"
#include "game/backend/facebook_dialog.h"
#include "game/backend/pk_dialog.h"
#include "game/platform/delete_confirm_view.h"
#include "game/platform/login_view.h"
#include "game/platform/remove_account.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// As the settings page opens it; a scene that does not listen gets a root of its own.
void openLoginView(Driver& driver)
{
    notifyBool(notice::changeLoginView, true);
    if (driver.find("LoginView")) return;
    Node* root = make<Layer>();
    showOnTop(root);
    root->addChild(make<LoginView>());
}

void openDeletion(Driver& driver)
{
    openLoginView(driver);
    Node* view = driver.find("LoginView");
    view->getParent()->addChild(make<DeleteConfirmView>(), view->getDepth() + 1);
}

/// The leaderboard entry of the home scene's bottom bar, past the day's pop-ups.
void openLeaderboards(Driver& driver)
{
    constexpr int popUpDepth = 999;
    if (!dynamic_cast<HomeScene*>(runningScene())) {
        director().replaceScene(HomeScene::create());
        driver.frame();
    }
    // The loading scene would have asked for the time, which the page needs.
    if (gameData().getServerTime() == 0) {
        gameData().tryInitServerTime();
        driver.until([] { return gameData().getServerTime() > 0; }, 2);
    }
    // After a song the home scene opens its pop-up only once the notes have flown in.
    driver.until([] { return !runningScene()->isScheduled("checkPop"); }, 4);
    std::vector<Node*> popUps;
    for (const Ref<Node>& child : runningScene()->getChildren())
        if (child->getDepth() >= popUpDepth) popUps.push_back(child.get());
    for (Node* popUp : popUps)
        popUp->removeFromParent();
    driver.tap(HomeScene::leaderboardPage);
}

const ScreenList screens{
    {"DeleteConfirmView", openDeletion},
    // As the older cloud save asks when the server holds a copy of its own.
    {"FacebookDialog", [](Driver&) { addToScene(FacebookDialog::create(), 99999, "mFacebookDialog"); }},
    {"LoginView", openLoginView},
    {"PkDialog", openLeaderboards},
    {"QuitGameDialog", [](Driver&) { addToScene(make<QuitGameDialog>(), 9999); }},
    {"RemoveAccount", [](Driver&) { addToScene(make<RemoveAccount>(), 999); }},
};

} // namespace
} // namespace kestrune
