/*
 * Registers the shop page and the purchase and reward dialogs. The dialogs are added to the scene
 * at depth 999, each with a node name, while the shop page is put on top and then initialised.
 */
#include "game/shop/buy_coins.h"
#include "game/shop/reward_diamonds.h"
#include "game/shop/shop_dialog.h"
#include "game/shop/song_pack_dialogs.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

void openShop(Driver&)
{
    ShopDialog* page = ShopDialog::create();
    // The node's name differs from the entry's, "ShopDialog"; openScreen still finds the page, as
    // a target may be a class too.
    page->setName("mStoreDialog");
    showOnTop(page);
    page->initView();
}

const ScreenList screens{
    {"BuyCoins", [](Driver&) { addToScene(make<BuyCoins>(), 999, "mBuyCoins"); }},
    {"BuyDizade2010SongInfoDialog",
     [](Driver&) { addToScene(BuyDizade2010SongInfoDialog::create(), 999, "mBuyDizade2010SongInfoDialog"); }},
    {"BuyQuarterSongInfoDialog",
     [](Driver&) { addToScene(BuyQuarterSongInfoDialog::create(), 999, "mBuyQuarterSongInfoDialog"); }},
    {"BuySongInfoDialog", [](Driver&) { addToScene(BuySongInfoDialog::create(), 999, "mBuySongInfoDialog"); }},
    {"RewardDiamonds", [](Driver&) { addToScene(make<RewardDiamonds>(), 999, "rewardDiamonds"); }},
    {"ShopDialog", openShop},
};

} // namespace
} // namespace kestrune
