/*
 * Lays the pass card's purchase layer over the dialog and runs the purchase from it.
 * onShowBuyLayer builds the layer under a fixed name, its button leads through onClickBtn to the
 * store, and the answer comes back in two parts: the grant, which doesn't touch this dialog, and
 * onPurchased, which does. onPurchased drops the layer and rebuilds the track, because the rows'
 * buttons settle what a tap does while they are being built.
 */
#include "game/events/pass_card_dialog.h"
#include "game/events/pass_card_manager.h"
#include "game/platform/store_purchase.h"
#include "game/shop/shop_dialog.h"
#include "game/shop/store_products.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/products.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr char buyLayerName[] = "mBuyLayer";

} // namespace

void PassCardDialog::onShowBuyLayer()
{
    // Removing by name first keeps a repeated call from stacking a second layer on the first.
    removeChildByName(buyLayerName);
    const Size window = windowSize();
    auto* layer = place(*this, make<NineSlice>("passcard/bg6.png"),
                        {.at = windowCentre(), .depth = 100, .name = buyLayerName, .size = window});
    // The layer spans the window, so taps beside the panel stop here and don't reach the track's
    // claim buttons below.
    swallowTouches(*layer);
    Sprite& panel = *place(*layer, kvo_CreateSprite("passcard/bg5.png"), {.at = window.at(0.5f, 0.57f) - Vec2{5, 0}});
    const Size size = panel.getContentSize();
    const Vec2 middle = centre(panel);
    MultiLangLabelTTF& endsIn =
        *place(panel, keyLabel("end_in", 18), {.at = {80, size.height - 30}, .anchor = Anchor::MiddleLeft});
    // The time starts 8 points past the title's drawn right edge. The title's width differs by
    // language and its scale may not be 1, hence width times scale.
    place(panel, textLabel(pass_card::timeLeftText(PassCardManager::getPassCardTime()), 18),
          {.at = endsIn.getPosition() + Vec2{endsIn.getWidth() * endsIn.getScaleX() + 8, 0},
           .anchor = Anchor::MiddleLeft});
    place(panel, keyLabel("diamond_pass", 36),
          {.at = middle + Vec2{0, 220}, .colour = {105, 58, 6}, .maxWidth = size.width - 120});
    place(panel, keyLabel("diamond_pass_des", 22, {460, 0}), {.at = middle - Vec2{0, 240}, .colour = {213, 200, 230}});

    // Read once for the price label. The button's callback asks the manager again at each tap, so
    // a card that became owned while the layer stood is not bought twice.
    const bool owned = PassCardManager::getInstance()->getOpenPC();
    MySprite& buy = *place(panel,
                           kvo_CreateMySprite(GameData::getBtnStr("homeScene", "/sy_bt_1.png"),
                                              [this] {
                                                  playSound(sfx::menuClick);
                                                  if (!PassCardManager::getInstance()->getOpenPC()) onClickBtn();
                                              }),
                           {.at = {size.width / 2 + 5, -210}, .name = "mBuyBtn", .scale = 1.8f});
    GameLabel* price = owned ? static_cast<GameLabel*>(keyLabel("purchased", 36))
                             : textLabel(priceText(product::passCard, passCardFallbackPrice), 36);
    // Placed on the panel, not on the button, so the button's 1.8 scale doesn't enlarge the text.
    place(panel, price,
          {.at = buy.getPosition(), .depth = 1, .name = "mPrice", .colour = {213, 239, 252}, .maxWidth = 240});
    place(panel, keyLabel("get_the_diamond_pass", 24),
          {.at = buy.getPosition() + Vec2{0, 120}, .colour = {143, 179, 205}, .maxWidth = size.width - 80});
    place(panel,
          kvo_CreateMySprite("rank/close.png",
                             [this] {
                                 playSound(sfx::menuClick);
                                 onRemove();
                             }),
          {.at = {size.width - 50, size.height - 30}, .name = "closeBtn", .scale = 0.75f});
}

void PassCardDialog::onClickBtn()
{
    // The card is granted by the shop's handler, which needs no screen: the store may answer after this one has gone.
    buyProduct(*this, {.productId = product::passCard,
                       .grant = [](const Purchase& bought) { ShopDialog::onPurchased(bought.productId); },
                       .thenShow = [this](const Purchase&) { onPurchased(); }});
}

void PassCardDialog::onPurchased()
{
    onRemove();
    onPassCardNode();
}

void PassCardDialog::onRemove()
{
    removeChildByName(buyLayerName);
}

} // namespace kestrune
