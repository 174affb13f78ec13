/*
 * Opens the shop with purchases banned, where diamonds can be exchanged for coins but nothing is
 * sold for money.
 */
#include "tests/shop/shop_fixture.h"

namespace kestrune {
namespace {

class PurchasesBanned : public OnTheTopBar {
protected:
    PurchasesBanned() : OnTheTopBar(true) {}
};

TEST_F(PurchasesBanned, TheShopOffersOnlyExchangesOfDiamondsForCoins)
{
    openShop();
    EXPECT_FALSE(onPage("buy_diamond_0"));
    EXPECT_FALSE(onPage("mBuyQuarterSongNode"));
    for (const char* amount : {"x100", "x1100", "x12999", "x1", "x10"})
        EXPECT_TRUE(game.shows(amount)) << amount;
    EXPECT_FALSE(game.shows("$"));

    // Too few diamonds: the diamond dialog, and nothing spent.
    ASSERT_TRUE(tapOnPage("buy_coin_0", buyButton));
    ASSERT_TRUE(game.until("rewardDiamonds", 1));
    EXPECT_EQ(coins(), 0);
    removeFromScene("rewardDiamonds");

    gameData().setDiamondNum(100, "debug");
    // Exactly the price: 100 diamonds go down to 0 and bring 12,999 coins. The total is read again
    // after the icons have landed, to show that the landing adds nothing more.
    ASSERT_TRUE(tapOnPage("buy_coin_2", buyButton));
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(coins(), 12999) << "credited with the diamonds taken";
    EXPECT_FALSE(game.find("hostPurchase"));
    ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    EXPECT_EQ(coins(), 12999);
}

} // namespace
} // namespace kestrune
