/*
 * Checks the VIP and gift pack offers from the tap on their button to what the player receives. A
 * tap either restores a product that billing reports as owned or opens hostPurchase, which the
 * test then confirms or cancels. What was bought is read from gameData() and the record managers,
 * so it can still be checked when the offer has gone. The fixture records the VIP offer's
 * callbacks and counts how often the gift is opened.
 */
#include "game/platform/host_classes.h"
#include "game/shop/reward_coins.h"
#include "game/shop/vip_purchase_dialog.h"
#include "game/shop/xmas_purchase_dialog.h"
#include "game/songs/skins.h"
#include "game/state/products.h"
#include "tests/shop/shop_fixture.h"

namespace kestrune {
namespace {

constexpr int giftSongs[] = {1124, 1125, 1127};
constexpr int giftSkin = 6002;

// The pack counts as given when all its parts are there: the mark in gameData(), the unlocked skin
// and the three unlocked songs.
bool giftGranted()
{
    SongRecordManager& songs = *SongRecordManager::getInstance();
    return gameData().getXmasGift() && SkinRecordManager::getInstance()->getRecord(giftSkin)->getIsUnLock() &&
           std::ranges::all_of(giftSongs, [&](int id) { return songs.getRecord(id)->getIsUnLock(); });
}

class Offers : public OnTheTopBar {
protected:
    Offers()
    {
        // The notice is the sign that the gift was opened, so counting it shows both a gift that
        // never opens and one that opens twice.
        observers.on(notice::updateXmasAddCoin, [this] { ++giftsOpened; });
    }

    void storeOwns(const char* productId)
    {
        // Billing answers yes for this one product. The lambda keeps the bare pointer, so the id
        // must stay valid as long as the answer is on offer.
        game.host().offer(hostClass::billing, "isProductPurchased",
                          [productId](const std::string& id) { return id == productId; });
    }

    VipPurchaseDialog* openVip()
    {
        auto* offer = addToScene(VipPurchaseDialog::create(), 3000);
        offer->setDismissCallback([this](Object*) { callbacks.push_back("dismiss"); });
        offer->setConfirmCallback([this](Object*) { callbacks.push_back("confirm"); });
        game.wait(0.1);
        return offer;
    }

    XmasPurchaseDialog* openXmas()
    {
        auto* offer = addToScene(XmasPurchaseDialog::create(), 3000);
        game.wait(0.1);
        return offer;
    }

    std::vector<std::string> callbacks;
    int giftsOpened = 0;
};

TEST_F(Offers, TheVipPricesAreTheStoresPutInTheirPlaceholderAsTheyStand)
{
    // An empty price falls back to $7.99. The second price is full of format marks and must come
    // out unchanged, which it would not if it were used as a format string itself.
    const std::pair<std::string, std::string> cases[] = {{"", "$7.99"}, {"%d%n%s €", "%d%n%s €"}, {"4,99 €", "4,99 €"}};
    for (const auto& [price, shown] : cases) {
        game.host().offer(hostClass::billing, "getPrice", [price](const std::string&) { return price; });
        VipPurchaseDialog* offer = openVip();
        EXPECT_TRUE(game.shows("3 days free, then " + shown + " a week")) << price;
        EXPECT_TRUE(game.shows("costs " + shown + " a week")) << price;
        offer->removeFromParent();
        game.wait(0.1);
    }
}

TEST_F(Offers, TheVipBoughtByItsButtonIsOnForAWeekAndTheOfferCloses)
{
    openVip();
    ASSERT_TRUE(game.tap("mStartBtn"));
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(gameData().getIsVip());
    // A week is 604,800 seconds, counted from the driver's starting time.
    EXPECT_EQ(gameData().getVip7D(), defaultDriverTime + 7 * 24 * 60 * 60);
    EXPECT_THAT(callbacks, ElementsAre("confirm"));
    EXPECT_FALSE(game.find("VipPurchaseDialog"));
    EXPECT_FALSE(game.find("LoadTouchDialog"));
}

TEST_F(Offers, AnOwnedVipIsRestoredWithoutAPurchaseOrANewExpiry)
{
    storeOwns(product::vipWeek);
    openVip();
    ASSERT_TRUE(game.tap("mStartBtn"));
    game.wait(0.1);
    EXPECT_FALSE(game.find("hostPurchase"));
    EXPECT_TRUE(gameData().getIsVip());
    // Restoring turns VIP on but sets no date, so the expiry keeps its initial 0.
    EXPECT_EQ(gameData().getVip7D(), 0);
    EXPECT_THAT(callbacks, ElementsAre("confirm"));
    EXPECT_FALSE(game.find("VipPurchaseDialog"));
}

TEST_F(Offers, AVipPaidForAfterTheOfferHasGoneIsStillGiven)
{
    VipPurchaseDialog* offer = openVip();
    ASSERT_TRUE(game.tap("mStartBtn"));
    ASSERT_TRUE(game.until("hostPurchase"));
    // The offer goes while the purchase is still open. VIP must be given all the same, but the
    // confirm callback belongs to the offer and must not run any more.
    offer->removeFromParent();
    game.wait(0.1);
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(gameData().getIsVip());
    EXPECT_THAT(callbacks, IsEmpty());
}

TEST_F(Offers, ClosingTheVipOfferRunsOnlyItsDismissCallback)
{
    openVip();
    ASSERT_TRUE(game.tap("dialog/zsgm_bt_3.png"));
    EXPECT_THAT(callbacks, ElementsAre("dismiss"));
    EXPECT_FALSE(game.find("VipPurchaseDialog"));
    EXPECT_FALSE(gameData().getIsVip());
}

TEST_F(Offers, ACancelledPurchaseGivesNothingAndLeavesTheOfferOpen)
{
    openVip();
    ASSERT_TRUE(game.tap("mStartBtn"));
    ASSERT_TRUE(cancelPurchase(game));
    // The VIP offer is still on screen at this point, so the last checks can find both offers open
    // after their cancelled purchases.
    openXmas();
    ASSERT_TRUE(game.tap("mBuyBtn"));
    ASSERT_TRUE(cancelPurchase(game));
    EXPECT_FALSE(gameData().getIsVip());
    EXPECT_FALSE(gameData().getXmasGift());
    EXPECT_TRUE(game.find("VipPurchaseDialog") && game.find("XmasPurchaseDialog"));
    EXPECT_THAT(callbacks, IsEmpty());
}

TEST_F(Offers, TheGiftPackBoughtByItsButtonOpensTheGiftOnce)
{
    openXmas();
    ASSERT_TRUE(game.tap("mBuyBtn"));
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(giftGranted());
    EXPECT_FALSE(game.find("XmasPurchaseDialog"));
    ASSERT_TRUE(game.find("XmasRewardPop"));
    game.tap(windowCentre());
    EXPECT_FALSE(game.find("XmasRewardPop"));
    // The tap has opened the gift early. Waiting past its five seconds shows that the timer does
    // not open it a second time.
    game.wait(6);
    EXPECT_EQ(giftsOpened, 1);
}

TEST_F(Offers, TheGiftOpensByItselfAfterFiveSeconds)
{
    addToScene(XmasRewardPop::create(), 999);
    // The two waits close in on the five seconds, 4.9 before and 5.1 after.
    game.wait(4.9);
    EXPECT_EQ(giftsOpened, 0);
    game.wait(0.2);
    EXPECT_EQ(giftsOpened, 1);
    EXPECT_FALSE(game.find("XmasRewardPop"));
}

TEST_F(Offers, AnOwnedGiftPackGivesItsSongsAndSceneButNoGift)
{
    storeOwns(product::xmasPack);
    openXmas();
    ASSERT_TRUE(game.tap("mBuyBtn"));
    // Long enough for a gift to have opened by itself, so the count of 0 means that none was
    // shown.
    game.wait(6);
    EXPECT_TRUE(giftGranted());
    EXPECT_FALSE(game.find("XmasPurchaseDialog"));
    EXPECT_EQ(giftsOpened, 0);
}

TEST_F(Offers, AGiftPackPaidForAfterTheOfferHasGoneIsStillGiven)
{
    XmasPurchaseDialog* offer = openXmas();
    ASSERT_TRUE(game.tap("mBuyBtn"));
    ASSERT_TRUE(game.until("hostPurchase"));
    offer->removeFromParent();
    game.wait(0.1);
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(giftGranted());
    // Nobody taps the gift this time, so its own timer has to open it.
    game.wait(6);
    EXPECT_EQ(giftsOpened, 1);
}

TEST(GiftPackPrice, TheCrossedOutPriceIsFiveTimesThePrice)
{
    // The amount is worked out from the millionths and the currency sign is taken from the text:
    // 1,990,000 times five gives $9.95, and US$ 2.00 loses its space in US$10.00. $4.99 comes back
    // as it is, and an empty price stays empty.
    const std::tuple<std::string, double, std::string> cases[] = {
        {"$1.99", 1'990'000, "$9.95"}, {"US$ 2.00", 2'000'000, "US$10.00"}, {"$4.99", 4'990'000, "$4.99"}, {"", 0, ""}};
    for (const auto& [price, millionths, before] : cases)
        EXPECT_EQ(xmasBeforePrice(price, millionths), before) << price;
}

TEST_F(Offers, TheCoinVideoButtonShowsTodaysCountAndStartsNoVideo)
{
    addToScene(make<RewardCoins>(), 999, "rewardCoins");
    game.wait(0.5);
    // The count is changed when the button is already on screen, so the label has to catch up with
    // it to show 2.
    gameData().setPlayAdGetCoinCount(2);
    const int before = coins();
    ASSERT_TRUE(game.tap("dialog/zsgm_bt_2.png"));
    game.wait(1);
    EXPECT_EQ(textOf(*game.find("playAdNumberTxt")), "2");
    EXPECT_FALSE(game.find("hostVideo"));
    EXPECT_EQ(coins(), before);
}

} // namespace
} // namespace kestrune
