/*
 * Follows the shop's daily coin button through its free claim, the video claims after it, and the
 * change of day. Coins are credited when they are earned and the flying icons are mere show, so
 * the totals hold even if the page is closed meanwhile.
 */
#include "tests/shop/shop_fixture.h"

namespace kestrune {
namespace {

class DailyCoins : public OnTheTopBar {
protected:
    Node* button() const { return onPage("mCoinBg0")->getChildByName("mGetCoinBtn0"); }
    bool looksFree() const
    {
        // Both marks are needed: hongdian has to show and adIcon has to be hidden.
        return button()->getChildByName("hongdian")->isVisible() && !button()->getChildByName("adIcon")->isVisible();
    }
    bool claim() { return game.tap(button()); }
};

TEST_F(DailyCoins, TheFirstClaimPaysFiveHundredAndEveryVideoAfterItAHundred)
{
    openShop();
    EXPECT_TRUE(game.shows("+ 500"));
    EXPECT_TRUE(looksFree());
    ASSERT_TRUE(claim());
    EXPECT_EQ(coins(), 500) << "credited before the icons land";
    EXPECT_EQ(gameData().getFreeGetCoinCount(), 0);
    EXPECT_FALSE(gameData().getIsFirstGameGoldReward());
    EXPECT_FALSE(looksFree()) << "the video look comes at once";
    ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    EXPECT_EQ(coins(), 500);
    EXPECT_TRUE(game.shows("+ 100"));

    // Two watched videos add 100 each to the 500 of the first claim.
    for (const int expected : {600, 700}) {
        ASSERT_TRUE(claim());
        ASSERT_TRUE(watchVideoToEnd(game));
        EXPECT_EQ(coins(), expected);
        ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    }
    ASSERT_TRUE(claim());
    ASSERT_TRUE(cancelVideo(game));
    EXPECT_EQ(coins(), 700);
}

TEST_F(DailyCoins, CoinsStillFlyingWhenThePageIsLeftAreKept)
{
    openShop();
    ASSERT_TRUE(claim());
    ASSERT_TRUE(game.find<CollectRewardDialog>());
    removeFromScene("mStoreDialog");
    ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    EXPECT_EQ(coins(), 500);
    openShop();
    EXPECT_TRUE(game.shows("+ 100"));
}

TEST_F(DailyCoins, ANewDayBringsANewFreeClaim)
{
    openShop();
    ASSERT_TRUE(claim());
    // A day passes on the driver's clock, and the short wait lets the running game notice it and
    // restore the free claim.
    game.skip(24 * 60 * 60);
    game.wait(1.5);
    EXPECT_EQ(gameData().getFreeGetCoinCount(), 1);
    removeFromScene("mStoreDialog");
    openShop();
    EXPECT_TRUE(looksFree());
    // The 500 is paid for the very first claim and not daily, so the new day's free claim brings
    // 500 + 100 = 600.
    EXPECT_TRUE(game.shows("+ 100"));
    ASSERT_TRUE(claim());
    EXPECT_EQ(coins(), 600);
}

} // namespace
} // namespace kestrune
