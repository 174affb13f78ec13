/*
 * Takes purchases from the buying call through the desktop host's card to the grant, and checks
 * who is told what. A purchase begun with buy stays open until the card is answered or a native
 * callback reports, and its result then lands in grants, shown or toasts. Two further tests do
 * without the fixture and look at what the store's ledger keeps between launches and what becomes
 * of one it cannot read.
 */
#include "desktop/host/store_ledger.h"
#include "engine/io/files.h"
#include "game/platform/iap_platform_delegate.h"
#include "game/platform/store_purchase.h"
#include "game/state/products.h"
#include "tests/platform/platform_fixture.h"

namespace kestrune {
namespace {

class Buying : public OnAScreen {
protected:
    void buy(const std::string& id)
    {
        // The two callbacks are recorded apart because they differ in reach: grant runs even when
        // the screen has gone, thenShow does not.
        buyProduct(*screen, {.productId = id,
                             .grant =
                                 [this](const Purchase& got) {
                                     grants.push_back(got.productId + (got.alreadyOwned ? " again" : ""));
                                 },
                             .thenShow = [this](const Purchase&) { ++shown; }});
    }

    std::vector<std::string> grants;
    int shown = 0;
};

TEST_F(Buying, ConfirmedIsGrantedOnceThoughAnsweredTwice)
{
    buy("coins_399");
    EXPECT_TRUE(game.shows("$3.99") && game.shows("No money is charged"));
    ASSERT_TRUE(confirmPurchase(game));
    // The card has been answered already, so this second report of the same product must add
    // neither a grant nor a show.
    native::billing::onPurchaseCompleted("coins_399", true, false);
    game.wait(0.1);
    EXPECT_THAT(grants, ElementsAre("coins_399"));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(Buying, PacksOfCoinsAreSoldAgainAndLastingProductsAreNot)
{
    for (const char* id : {"coins_099", "coins_099", product::songPack}) {
        buy(id);
        ASSERT_TRUE(confirmPurchase(game)) << id;
    }
    // The loop has bought this product, so no card comes up and the grant arrives with
    // alreadyOwned set.
    buy(product::songPack);
    EXPECT_FALSE(game.find("hostPurchase"));
    EXPECT_THAT(grants, ElementsAre("coins_099", "coins_099", product::songPack, "quenvoril_musicbundle_299 again"));
}

TEST_F(Buying, CancellingIsSilentAndFailingIsNot)
{
    buy("coins_099");
    ASSERT_TRUE(cancelPurchase(game));
    EXPECT_THAT(toasts, IsEmpty());

    buy("no_such_product");
    EXPECT_TRUE(game.untilGone("LoadTouchDialog", 0.2));

    // A directory with the ledger's name and something in it cannot be overwritten by a file, so
    // the confirmed purchase cannot be recorded and counts as failed.
    ASSERT_TRUE(files::createDirectory(files::writablePath() + "purchases.json/in_the_way"));
    buy(product::songPack);
    ASSERT_TRUE(confirmPurchase(game));

    IAPPlatformDelegate::getInstance()->setIsIAPSetup(false);
    game.host().offer(hostClass::billing, "start", [] { native::billing::onIAPSetupCompleted(false); });
    buy("coins_099");
    game.wait(0.1);

    // One code each for the unknown product, the ledger that cannot be written and the failed
    // set-up; cancelling added none.
    EXPECT_THAT(toasts, ElementsAre(9, 9, 9));
    EXPECT_THAT(grants, IsEmpty());
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(Buying, WhatIsPaidForIsGrantedAfterItsScreenHasGone)
{
    buy("diamonds_099");
    game.wait(10.1);
    EXPECT_FALSE(game.find("LoadTouchDialog"));
    changeScene();
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_THAT(grants, ElementsAre("diamonds_099"));
    EXPECT_EQ(shown, 0);
}

TEST_F(Buying, APurchaseBegunByTheSetUpStillKeepsASecondOut)
{
    IAPPlatformDelegate::getInstance()->setIsIAPSetup(false);
    buy("coins_099");
    ASSERT_TRUE(game.until("hostPurchase"));
    // The order shows the set-up finishing and lowering its flag before the waiting purchase asks
    // about ownership and raises the flag for itself.
    EXPECT_THAT(hostCalls(game), ElementsAre("setIsHandleIAP(true)", "start()", "setIsHandleIAP(false)",
                                             "setIsBuying(false)", "isProductPurchased(coins_099)", "getIsBuying()",
                                             "setIsHandleIAP(true)", "purchaseProduct(coins_099, true)"));
    // Asked for while the first card is open, this one is dropped and not queued: no card follows
    // the confirmation.
    buy("coins_999");
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_FALSE(game.find("hostPurchase"));
    EXPECT_THAT(grants, ElementsAre("coins_099"));
}

TEST_F(Buying, AnAnswerMayBeginTheNextPurchase)
{
    // The second purchase starts inside the first one's thenShow, so the first must count as over
    // by then. It has no grant callback, which is why grants lists coins_999 alone.
    buyProduct(*screen, {.productId = "coins_099", .thenShow = [this](const Purchase&) { buy("coins_999"); }});
    game.tap("hostPurchaseAccept");
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_THAT(grants, ElementsAre("coins_999"));
}

TEST(DesktopStore, KeepsLastingProductsOverAWipeAndLetsTheVipWeekEnd)
{
    Installation app;
    app.options.emptyScene = true;
    const auto owns = [](const char* id) { return IAPPlatformDelegate::getInstance()->isProductPurchased(id); };
    app.launch([](Driver& game) {
        for (const char* id : {product::songPack, product::vipWeek}) {
            buyProduct(*runningScene(), {.productId = id});
            ASSERT_TRUE(confirmPurchase(game));
        }
        FunctionLibrary::getInstance()->deleteUserDefault();
    });
    app.launch([&](Driver& game) {
        EXPECT_TRUE(owns(product::vipWeek));
        // Seven days are 604800 seconds, and 60 more put the clock past the end of the week.
        game.skip(7 * 24 * 3600 + 60);
        EXPECT_FALSE(owns(product::vipWeek));
        EXPECT_TRUE(owns(product::songPack));
        EXPECT_FALSE(owns(product::quarterPack));
    });
}

TEST(DesktopStore, KeepsEveryDamagedLedgerApart)
{
    TempFolder folder;
    files::setWritablePath(folder.path());
    // An object without its closing brace, valid JSON that is a list and not an object, and a byte
    // that cannot occur in UTF-8.
    const std::string damages[] = {R"({"quenvoril_musicbundle_299": 1741780800)", "[]", "\xFF"};
    for (const std::string& damaged : damages) {
        files::write(folder / "purchases.json", damaged);
        EXPECT_EQ(desktop::StoreLedger().boughtAt(product::songPack), 0);
        EXPECT_FALSE(files::exists(folder / "purchases.json"));
    }
    // The numbers start at 1 and rise, so a later damaged ledger does not overwrite an earlier
    // one: damages[0] is found in purchases.json.damaged-1.
    for (std::size_t i = 0; i < std::size(damages); ++i)
        EXPECT_EQ(files::read(folder / ("purchases.json.damaged-" + std::to_string(i + 1))), damages[i]) << i;
}

} // namespace
} // namespace kestrune
