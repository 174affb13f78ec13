/*
 * Checks the arithmetic and tables behind the shop: carousel slots and distances, card names,
 * diamond exchanges and the crediting of purchases. The first three tests call plain functions;
 * the exchange tests need the fixture, since they change the game's balances.
 */
#include "game/shop/pack_carousel.h"
#include "game/shop/store_products.h"
#include "tests/shop/shop_fixture.h"

namespace kestrune {
namespace {

TEST(Carousel, EveryCardMovesOneSlotLeftAndTheFirstComesBackAtTheEnd)
{
    // Each row is slot, slot count, next slot. Slot 3 of 5 goes to 2, while slot 1 wraps to the
    // last: 5 of 5, or 4 of 4.
    const std::tuple<int, int, int> cases[] = {{1, 5, 5}, {2, 5, 1}, {3, 5, 2}, {5, 5, 4}, {1, 4, 4}, {4, 4, 3}};
    for (const auto& [slot, slots, next] : cases)
        EXPECT_EQ(nextSlot(slot, slots), next) << slot << " of " << slots;
}

TEST(Carousel, TheFirstHalfOfAStepIsHalfTheWayInWholePoints)
{
    // The last case covers -85 points. Half of that is -42.5, and -42 is expected: the fraction is
    // dropped, not rounded away from zero.
    const std::tuple<float, float, float> cases[] = {
        {120, 0, -60}, {0, -120, -60}, {-119.6f, -200, -40}, {-35, -120, -42}};
    for (const auto& [from, to, distance] : cases)
        EXPECT_EQ(halfStepDistance(from, to), distance) << from << " to " << to;
}

TEST(StoreProducts, CardsAreNamedByRowAndPlace)
{
    EXPECT_EQ(cardName(*findCurrencyPack("diamonds_399")), "buy_diamond_1");
    EXPECT_EQ(cardName(*findCurrencyPack("coins_999")), "buy_coin_2");
    EXPECT_FALSE(findCurrencyPack("dideredoropackage"));
    EXPECT_EQ(exchanges[2].coins, 12999);
}

class Exchanging : public OnTheTopBar {};

TEST_F(Exchanging, ExactlyEnoughDiamondsIsEnoughAndTooFewChangeNothing)
{
    for (const Exchange& exchange : exchanges) {
        // With false the balance is replaced, not added to. The coins need this on each round,
        // because the exchange before left some behind.
        gameData().updateDiamondNum(exchange.diamonds - 1, false);
        gameData().updateGlodNum(0, false);
        EXPECT_FALSE(exchangeDiamonds(exchange));
        EXPECT_EQ(diamonds(), exchange.diamonds - 1);
        EXPECT_EQ(coins(), 0);
        gameData().updateDiamondNum(exchange.diamonds, false);
        EXPECT_TRUE(exchangeDiamonds(exchange));
        EXPECT_EQ(diamonds(), 0);
        EXPECT_EQ(coins(), exchange.coins);
    }
}

TEST_F(Exchanging, PurchasesAreRecordedAsSuch)
{
    game.calls();
    EXPECT_TRUE(grantPurchase("coins_399"));
    EXPECT_TRUE(grantPurchase("diamonds_099"));
    // An id that grants nothing returns false, and the totals below show that it leaves both
    // balances alone.
    EXPECT_FALSE(grantPurchase("remove_ads"));
    EXPECT_EQ(coins(), 15000);
    EXPECT_EQ(diamonds(), 30);
    const std::vector<std::string> calls = hostCalls(game);
    EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("in_app_purchases;15000")));
    EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("in_app_purchases;30")));
}

} // namespace
} // namespace kestrune
