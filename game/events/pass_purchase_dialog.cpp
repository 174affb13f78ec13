/*
 * Shows the premium offer with a running countdown and hands the purchase to the store. The one
 * large button either buys or, in information mode, closes the dialog. After a purchase the static
 * grantPass works through notices alone: they remove the offer and the old pass screen and open a
 * new one, which PassEnterNode does. The dialog also removes itself when the season ends.
 */
#include "game/events/pass_purchase_dialog.h"

#include "engine/core/notifications.h"
#include "engine/core/wall_clock.h"
#include "game/events/battle_pass_rules.h"
#include "game/events/pass_enter_node.h"
#include "game/platform/store_purchase.h"
#include "game/shop/store_products.h"
#include "game/songs/song_manger.h"
#include "game/state/notices.h"
#include "game/state/products.h"

namespace kestrune {
namespace {

constexpr int maskOpacity = 140;
constexpr float overlaySeconds = 3;
constexpr char timerKey[] = "passCountdown";
constexpr Colour tipColour{230, 235, 255};
constexpr Colour timeColour{97, 255, 255};

} // namespace

PassPurchaseDialog::PassPurchaseDialog()
{
    mSubscriptions.on(notice::removePassPurchaseDialog, [this] { onRemove(); });
}

void PassPurchaseDialog::initView()
{
    const std::string price = priceText(product::battlePass, "");
    // The panel covers the window and takes the touches, so the screen behind can't be used while
    // the offer is up.
    swallowTouches(*place(*this, blackPanel(windowSize(), maskOpacity),
                          {.at = {0, 0}, .anchor = Anchor::BottomLeft, .depth = 1, .name = "mBgLayer"}));
    Node& panel = *place(*this, kvo_CreateSprite("passDialog/tx_bg11.png"),
                         {.at = windowCentre(), .depth = 200, .name = "mPanel"});
    const Size size = panel.getContentSize();
    place(panel,
          kvo_CreateMySprite("passDialog/tx_close.png",
                             [this] {
                                 playSound(sfx::menuClick);
                                 removeFromParent();
                             }),
          {.at = {size.width - 15, size.height - 15}, .depth = 10, .name = "closeBtn"});
    MySprite& buy = *place(
        panel, kvo_CreateMySprite("passDialog/tx_btn_2_da.png", [this] { mPopSign ? onPassDialog() : onClickBtn(); }),
        {.at = {size.width / 2, 100}, .depth = 10, .name = "mBuyBtn"});
    // The text is fixed when the view is built, while the button's action looks at mPopSign on
    // each tap. PopSign therefore has to be set before initView runs, or the two disagree.
    place(buy, textLabel(mPopSign ? "OK" : price, 52), {.at = centre(buy), .maxWidth = buy.getWidth() - 40});
    place(panel, keyLabel("bp_tips1", 31, {size.width * 0.85f, 0}, HAlign::Centre, VAlign::Centre),
          {.at = {size.width / 2, 230}, .depth = 10, .colour = tipColour});
    Node& plate = *place(panel, kvo_CreateSprite("passDialog/tx_time.png"), {.at = {size.width / 2, 350}, .depth = 10});
    mTimeLabel = place(plate, textLabel("", 37),
                       {.at = centre(plate) + Vec2{20, -3}, .name = "mTimeLabel", .colour = timeColour});
    mTimeLabel->schedule(timerKey, 1, [this](float) { updateTimeLabel(); });
    // Fills the label at once rather than a second later. It comes last because, with the season
    // over, it stops the timer just set and removes the dialog.
    updateTimeLabel();
}

void PassPurchaseDialog::onPassDialog()
{
    playSound(sfx::menuClick);
    if (mOpenPass) PassEnterNode::openPassDialog();
    // Removal comes last, as the dialog may not outlive it.
    removeFromParent();
}

void PassPurchaseDialog::onClickBtn()
{
    playSound(sfx::menuClick);
    // The grant holds nothing of this dialog: the store may answer after the player has closed it.
    buyProduct(*this, {.productId = product::battlePass, .grant = grantPass, .overlaySeconds = overlaySeconds});
}

void PassPurchaseDialog::grantPass(const Purchase& purchase)
{
    // If nothing was granted, the screens stay as they are. Otherwise the removals go out before
    // the opening, so that they can't reach the new screen.
    if (!grantPurchase(purchase.productId)) return;
    notify(notice::removePassPurchaseDialog);
    notify(notice::removePassDialog);
    notify(notice::openPassDialog);
}

void PassPurchaseDialog::updateTimeLabel()
{
    const std::int64_t left = battle_pass::seasonEnd - nowSeconds();
    // Exactly 0 seconds left already counts as over. The timer is stopped before the removal,
    // while the label is sure to exist.
    if (left <= 0) {
        mTimeLabel->unschedule(timerKey);
        return removeFromParent();
    }
    mTimeLabel->setText(battle_pass::countdownText(left));
}

void PassPurchaseDialog::onRemove()
{
    // Only the removal notice leads here; the dialog's own buttons leave this other node alone.
    removeFromScene("LoadTouchDialog");
    removeFromParent();
}

} // namespace kestrune
