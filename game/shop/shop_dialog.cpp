#include "game/shop/shop_dialog.h"

#include "engine/widgets/scroll_view.h"
#include "game/events/pass_card_manager.h"
#include "game/platform/store_purchase.h"
#include "game/shop/song_pack_dialogs.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/products.h"

namespace kestrune {
namespace {

constexpr char purchasedKey[] = "purchased";

/// Follows child names down from a node; null as soon as one is missing.
Node* findPath(Node* from, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        if (!from) return nullptr;
        from = from->getChildByName(name);
    }
    return from;
}

/// The container of the shop page's list, while the page is on the running scene.
Node* shopList()
{
    auto* list = dynamic_cast<ScrollView*>(findPath(runningScene(), {"mStoreDialog", "mScrollView"}));
    return list ? &list->getContainer() : nullptr;
}

void showPurchasedOn(Node* label)
{
    if (auto* key = dynamic_cast<MultiLangLabelTTF*>(label))
        key->updateView(purchasedKey);
    else if (auto* text = dynamic_cast<MySelfLabelTTF*>(label))
        text->updateView(purchasedKey, true);
}

/// A pack's or the pass card's row, and a pack's dialog, say "purchased", but only while the shop page is open.
void showPackPurchased(std::string_view productId)
{
    struct Labels {
        std::string_view productId;
        std::string_view row, rowLabel, dialog, dialogLabel;
    };
    static constexpr Labels packs[] = {
        {product::dizade2010Pack, "mBuyDizade2010SongNode", "mDizade2010ActivityLabel", "mBuyDizade2010SongInfoDialog",
         "mBuyBtnTitle"},
        {product::quarterPack, "mBuyQuarterSongNode", "mQuarterSongActivityLabel", "mBuyQuarterSongInfoDialog",
         "mBuyBtnTitle"},
        {product::songPack, "mBuySongNode", "mActivityLable", "mBuySongInfoDialog", "mActivityLable"},
        {product::passCard, "mBg", "mActivityLable", {}, {}},
    };
    if (!findInScene("mStoreDialog")) return;
    for (const Labels& pack : packs) {
        if (pack.productId != productId) continue;
        showPurchasedOn(findPath(shopList(), {pack.row, pack.rowLabel}));
        if (!pack.dialog.empty())
            showPurchasedOn(findPath(runningScene(), {pack.dialog, "mSongInfo", "mBg", pack.dialogLabel}));
    }
}

/// The coins or diamonds are credited already: the icons fly from the pack's card, or from the window's centre.
void flyInPack(const CurrencyPack& pack)
{
    Vec2 from = windowCentre();
    if (const Node* icon = findPath(shopList(), {cardName(pack), "mIcon"})) from = icon->getWorldBox().centre();
    flyIn(pack.kind, pack.amount, {.from = from, .reason = "in_app_purchases", .credit = false});
}

} // namespace

ShopDialog::ShopDialog()
{
    mSubscriptions.on(notice::updateClickBtn, [this] { onClickBtn(product::songPack); });
    mSubscriptions.on(notice::updateDizade2010ClickBtn, [this] { onClickBtn(product::dizade2010Pack); });
    mSubscriptions.on(notice::updateQuarterSongClickBtn, [this] { onClickBtn(product::quarterPack); });
    mSubscriptions.on(notice::updateLabel, [this] { updateLabel(); });
}

void ShopDialog::onClickBtn(const std::string& productId)
{
    playSound(sfx::menuClick);
    // The grant holds nothing of this page: the store may answer after the player has left it.
    buyProduct(*this, {.productId = productId, .grant = [](const Purchase& bought) { onPurchased(bought.productId); }});
}

void ShopDialog::onPurchased(std::string_view productId)
{
    if (!grantPurchase(productId)) return;
    if (const CurrencyPack* pack = findCurrencyPack(productId))
        flyInPack(*pack);
    else
        showPackPurchased(productId);
}

void ShopDialog::onQuarterSongInfo()
{
    playSound(sfx::menuClick);
    addToScene(BuyQuarterSongInfoDialog::create(), 999, "mBuyQuarterSongInfoDialog");
}

void ShopDialog::onDizade2010SongInfo()
{
    playSound(sfx::menuClick);
    addToScene(BuyDizade2010SongInfoDialog::create(), 999, "mBuyDizade2010SongInfoDialog");
}

void ShopDialog::onBuyPassCard()
{
    if (PassCardManager::getInstance()->getOpenPC()) return playSound(sfx::menuClick);
    onClickBtn(product::passCard);
}

void ShopDialog::onBuyQuarterPack()
{
    if (gameData().getQuarterSongPackState()) return onPurchased(product::quarterPack);
    onClickBtn(product::quarterPack);
}

} // namespace kestrune
