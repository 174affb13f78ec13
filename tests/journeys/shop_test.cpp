/*
 * Buys coins from a card on the shop tab and checks that the new total shows, then goes back to
 * the home tab and opens the coin purchase from the top bar.
 */
#include "game/ui/layout.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

TEST(ShopJourney, TheShopTabSellsCoinsThatTheTopBarThenShows)
{
    Driver game;
    ASSERT_EQ(openScreen(game, "HomeScene"), "");
    game.wait(2);
    removeFromScene("mDailyRewardDialog");
    game.wait(0.5);
    ASSERT_TRUE(game.tap("sala"));
    ASSERT_TRUE(game.until("mStoreDialog", 1));
    EXPECT_FALSE(game.find("mLevelLayer")) << "the song list is gone while the shop is shown";

    Node* card = game.find("buy_coin_0");
    // The button is sought under this card, since an image name alone need not tell the cards
    // apart.
    ASSERT_TRUE(card && game.tap(card->getChildByName("homeScene1/sy_bt_1.png")));
    ASSERT_TRUE(confirmPurchase(game));
    ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    EXPECT_TRUE(game.shows("3000"));

    ASSERT_TRUE(game.tap("home"));
    EXPECT_TRUE(game.untilGone("mStoreDialog", 1));
    ASSERT_TRUE(game.tap("mGoldBg"));
    ASSERT_TRUE(game.until("mBuyCoins", 1));
}

} // namespace
} // namespace kestrune
