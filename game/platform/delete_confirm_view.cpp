/*
 * Fills the dialog with translated texts, holds the delete button back while `update` counts down,
 * and hands a confirmed deletion to `LoginDelegate`. The countdown starts in the constructor, so
 * it runs once for each view.
 */
#include "game/platform/delete_confirm_view.h"

#include "engine/core/log.h"
#include "game/platform/function_library.h"
#include "game/platform/login_delegate.h"
#include "game/platform/web_pages.h"
#include "game/state/game_data.h"
#include "game/ui/strings.h"

#include <cmath>

namespace kestrune {
namespace {

// Names the countdown's text both for `setText` and for the lookup that hides it, so it must match
// the name in the "main" component.
constexpr char countdownText[] = "n10";
constexpr int heldBackOpacity = 51; // a fifth

} // namespace

DeleteConfirmView::DeleteConfirmView()
{
    mRoot = make<UiComponent>("PrivacyData", "main");
    addChild(mRoot);
    mRoot->makeFullScreen();

    mRoot->part("CancelBtn").setTitle(getLocalString("data_deletion_button_2"));
    mRoot->part("CancelBtn").setOnClick([this] { onClickCancelBtn(); });
    mDeleteButton = &mRoot->part("deleteBtn");
    mDeleteButton->setTitle(getLocalString("data_deletion_button_1"));
    mDeleteButton->setOnClick([this] { onClickDeleteBtn(); });
    // Touch and opacity are held back together here and restored together at the end of `update`.
    mDeleteButton->setTouchable(false);
    mDeleteButton->setOpacity(heldBackOpacity);
    mRoot->part("PrivacyBtn").setTitle(getLocalString("setting_privacy"));
    mRoot->part("PrivacyBtn").setOnClick([this] { onClickPrivacyBtn(); });
    mRoot->setText("HitsText", getLocalString("data_deletion_title"));
    mRoot->setText("ConnectText", getLocalString("data_deletion_content"));
    showCountdown();
    scheduleUpdate();
}

DeleteConfirmView::~DeleteConfirmView()
{
    unscheduleUpdate();
}

void DeleteConfirmView::update(float seconds)
{
    mCountdown -= seconds;
    if (mCountdown > 0) return showCountdown();
    mCountdown = 0;
    // Stops the updates, so the button is released just once.
    unscheduleUpdate();
    if (Node* countdown = mRoot->getChildByName(countdownText)) countdown->setVisible(false);
    mDeleteButton->setTouchable(true);
    mDeleteButton->setOpacity(255);
}

void DeleteConfirmView::showCountdown()
{
    // Fractions are cut off, not rounded: 5 shows as "5s", 4.98 already as "4s", and the last
    // second as "0s".
    mRoot->setText(countdownText, fmt::format("{}s", static_cast<int>(std::trunc(mCountdown))));
}

void DeleteConfirmView::onClickCancelBtn()
{
    removeFromParent();
}

void DeleteConfirmView::onClickPrivacyBtn()
{
    FunctionLibrary::getInstance()->openWebUrl(webPage::privacyPolicy());
}

// Neither answer needs the view, which may have gone by then.
void DeleteConfirmView::onClickDeleteBtn()
{
    // On false no request is sent. After true, whichever answer comes calls `removeLoginMc`, so
    // the two stay paired; a new way out of this flow must call it too.
    if (!gameData().addLoginMc()) return;
    const auto onSuccess = [] {
        logLine("------DeleteConfirmView::deleteAccount suceess");
        gameData().removeLoginMc();
        gameData().deleteUserDefaultXML();
    };
    // A failure leaves the saved data untouched.
    LoginDelegate::getInstance()->deleteAccount(onSuccess, [] {
        logLine("------DeleteConfirmView::deleteAccount fail");
        gameData().removeLoginMc();
    });
}

} // namespace kestrune
