#include "engine/core/director.h"
#include "game/app/home_scene.h"
#include "game/backend/pk_dialog.h"
#include "game/platform/delete_confirm_view.h"
#include "game/platform/login_view.h"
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

/// The leaderboard entry of the home scene's bottom bar.
void openLeaderboards(Driver& driver)
{
    if (!dynamic_cast<HomeScene*>(runningScene())) {
        director().replaceScene(HomeScene::create());
        driver.frame();
    }
    driver.tap(HomeScene::leaderboardPage);
}

const ScreenList screens{
    {"DeleteConfirmView", openDeletion},
    {"LoginView", openLoginView},
    {"PkDialog", openLeaderboards},
};

} // namespace
} // namespace kestrune
