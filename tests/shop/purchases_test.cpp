/*
 * Follows purchases from the tap on a buy button, through the host's confirm or cancel, to the
 * balances, unlocked songs and labels that result. The first group uses the fixture's driver and
 * shop page. The second launches one installation twice and ends the first launch abruptly, so
 * that the next launch sees just what had been saved. In both, a purchase must be confirmed or
 * cancelled before its outcome is read.
 */
#include "game/shop/song_pack_dialogs.h"
#include "game/songs/song_record_manager.h"
#include "game/state/products.h"
#include "tests/shop/shop_fixture.h"

namespace kestrune {
namespace {

// The ids have a gap after 1392, so they are listed one by one and not counted up from the first.
constexpr int quarterSongs[] = {1390, 1391, 1392, 1395};
constexpr int artistSongs[] = {1249, 1250, 1251, 1252, 1253};

bool allUnlocked(std::span<const int> songs)
{
    // Each id must have a record, because the pointer is used unchecked. One locked song is enough
    // to make the result false.
    return std::ranges::all_of(songs,
                               [](int id) { return SongRecordManager::getInstance()->getRecord(id)->getIsUnLock(); });
}

std::string textIn(const Node* node)
{
    // A missing label reads as empty text, so the comparison fails with a message instead of the
    // test crashing.
    return node ? textOf(*node) : "";
}

class Buying : public OnTheTopBar {};

TEST_F(Buying, EachCurrencyPackIsCreditedOnceWhenTheStoreAnswers)
{
    openShop();
    // Running totals over both rows. The balances are not reset between packs, so a pack credited
    // twice would also upset the checks that follow it.
    int wantCoins = 0;
    int wantDiamonds = 0;
    for (const auto& row : {std::span(diamondPacks), std::span(coinPacks)}) {
        for (const CurrencyPack& pack : row) {
            // Found before the purchase, because the reward icons must start from the centre of
            // this very card's icon.
            const Node* icon = onPage(cardName(pack))->getChildByName("mIcon");
            ASSERT_TRUE(tapOnPage(cardName(pack), buyButton)) << pack.productId;
            ASSERT_TRUE(confirmPurchase(game)) << pack.productId;
            (pack.kind == LOTTERY_REWARD_TYPE::Diamond ? wantDiamonds : wantCoins) += pack.amount;
            // The amount is credited on confirmation, while the icons still fly. The same totals
            // are checked again after landing, which shows that the animation adds nothing of its
            // own.
            EXPECT_EQ(coins(), wantCoins) << "before the icons land: " << pack.productId;
            EXPECT_EQ(diamonds(), wantDiamonds) << pack.productId;
            const auto* flyIn = game.find<CollectRewardDialog>();
            ASSERT_TRUE(flyIn) << pack.productId;
            EXPECT_EQ(flyIn->getInitPos(), icon->getWorldBox().centre()) << pack.productId;
            // Waiting for the layer to go also keeps the next round from finding this round's
            // animation.
            ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
            EXPECT_EQ(coins(), wantCoins) << "after they landed: " << pack.productId;
            EXPECT_EQ(diamonds(), wantDiamonds) << pack.productId;
        }
    }
    // The whole coin row comes to 58000: 40000 from buy_coin_2, 15000 from coins_399 and 3000 from
    // the rest. The diamond row comes to 580: 400, 30 and 150.
    EXPECT_TRUE(game.shows("58000") && game.shows("580"));
    EXPECT_FALSE(game.find("LoadTouchDialog"));
}

TEST_F(Buying, WhatIsPaidForAfterThePageHasGoneIsGranted)
{
    openShop();
    ASSERT_TRUE(tapOnPage("buy_coin_2", buyButton));
    // The page goes between the request and the answer, so the grant cannot depend on the page
    // that asked for it.
    removeFromScene("mStoreDialog");
    game.wait(0.1);
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_EQ(coins(), 40000);
    ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    EXPECT_EQ(coins(), 40000);

    addToScene(BuyQuarterSongInfoDialog::create(), 999, "mBuyQuarterSongInfoDialog")
        ->addChild(ShopDialog::create(), -1);
    game.wait(0.1);
    ASSERT_TRUE(game.tap("shopdialog/quarterSong/buy_button.png"));
    // The request must have reached the host before the dialog, with its shop child, is removed;
    // otherwise there might be no purchase left to confirm.
    ASSERT_TRUE(game.until("hostPurchase"));
    removeFromScene("mBuyQuarterSongInfoDialog");
    game.wait(0.1);
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(gameData().getQuarterSongPackState());
    EXPECT_TRUE(allUnlocked(quarterSongs));
}

TEST_F(Buying, TheDidereDoroPackFromItsRowOrItsDialogSaysOwned)
{
    openShop();
    // Looks the label up on each call, so the reading after the purchase shows the row as it is
    // then.
    const auto rowPrice = [this] {
        return textIn(onPage("mBuyQuarterSongNode")->getChildByName("mQuarterSongActivityLabel"));
    };
    EXPECT_EQ(rowPrice(), "$3.99");
    ASSERT_TRUE(tapOnPage("mBuyQuarterSongNode", "shopdialog/tip.png"));
    ASSERT_TRUE(game.until("mBuyQuarterSongInfoDialog"));
    ASSERT_TRUE(game.tap("shopdialog/quarterSong/buy_button.png"));
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(allUnlocked(quarterSongs));
    EXPECT_EQ(rowPrice(), "Owned");
    EXPECT_TRUE(game.shows("Owned"));
    EXPECT_EQ(textIn(game.find("mBuyBtnTitle")), "Owned");

    // Owned now: the store is not asked again, and the grant is only repeated.
    ASSERT_TRUE(game.tap("mCloseBtn"));
    ASSERT_TRUE(game.untilGone("mBuyQuarterSongInfoDialog"));
    ASSERT_TRUE(tapOnPage("mBuyQuarterSongNode", buyButton));
    // Gives a store request time to appear before its absence is checked.
    game.wait(0.5);
    EXPECT_FALSE(game.find("hostPurchase"));
    EXPECT_FALSE(game.find("LoadTouchDialog"));
    EXPECT_TRUE(gameData().getQuarterSongPackState());
}

TEST_F(Buying, TheArtistPackFromALockedRowUnlocksItsFiveSongs)
{
    // The row stands on the scene without openShop, so the dialog cannot lean on an open shop
    // page.
    ASSERT_TRUE(tapSongRow(1249));
    ASSERT_TRUE(game.until("mBuySongInfoDialog"));
    EXPECT_TRUE(game.find<ShopDialog>()) << "the dialog carries its own handler";
    ASSERT_TRUE(game.tap("passcard/bg3.png"));
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(gameData().getSongPackState());
    EXPECT_TRUE(allUnlocked(artistSongs));
    // Without the shop page on the scene, the dialog keeps its button as it was.
    EXPECT_EQ(textIn(game.find("mActivityLable")), "Buy");

    game.tap(Vec2{360, 40});
    EXPECT_TRUE(game.untilGone("mBuySongInfoDialog"));
    // The handler is looked up by type: it was found while the dialog was open, and must leave
    // with it.
    EXPECT_FALSE(game.find<ShopDialog>());
}

TEST_F(Buying, ACancelledPurchaseIsSilentAndAFailedOneSaysSo)
{
    openShop();
    ASSERT_TRUE(tapOnPage("buy_diamond_0", buyButton));
    ASSERT_TRUE(cancelPurchase(game));
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_FALSE(game.find("LoadTouchDialog"));

    game.set("network=off");
    ASSERT_TRUE(tapOnPage("buy_coin_0", buyButton));
    game.wait(0.2);
    // The list holds every toast since the start of the test, so an exact match also confirms that
    // the cancelled purchase added none.
    EXPECT_THAT(toasts, ElementsAre(9));
    EXPECT_FALSE(game.find("LoadTouchDialog"));
    EXPECT_EQ(coins() + diamonds(), 0);
    EXPECT_FALSE(game.find<CollectRewardDialog>());
}

/// As the home scene has it: a top bar and the shop tab.
void openShopAlone(Driver& game)
{
    // Repeats the fixture's steps with the driver passed in, because launch supplies a driver of
    // its own.
    addTopBar(*runningScene(), 100);
    ShopDialog* page = place(*runningScene(), ShopDialog::create(), {.depth = 88, .name = "mStoreDialog"});
    page->initView();
    game.wait(0.1);
}

TEST(BuyingAcrossLaunches, WhatTheStoreDeliveredSurvivesAKillAfterThatFrame)
{
    Installation app;
    // Holds for both launches, so neither has to pass through the home scene.
    app.options.emptyScene = true;
    app.launch([](Driver& game) {
        openShopAlone(game);
        ASSERT_TRUE(game.tap(findInScene("mStoreDialog")
                                 ->getChildByName("mScrollView")
                                 ->getChildByName("mShopNode")
                                 ->getChildByName("buy_diamond_2")
                                 ->getChildByName(buyButton)));
        ASSERT_TRUE(confirmPurchase(game));
        ASSERT_TRUE(game.find<CollectRewardDialog>()) << "the icons are still flying";
        // _exit ends the process at once, without destructors or exit handlers. What the next
        // launch finds must therefore have been saved before this point, not on shutdown.
        _exit(0);
    });
    // The 400 diamonds of buy_diamond_2, once: neither lost with the animation nor credited again
    // on this launch.
    app.launch([](Driver&) { EXPECT_EQ(gameData().getDiamondNum(), 400); });
}

TEST(BuyingAcrossLaunches, APackDeliveredJustBeforeAKillIsOwned)
{
    Installation app;
    app.options.emptyScene = true;
    app.launch([](Driver& game) {
        gameData();
        addToScene(BuySongInfoDialog::create(), 999, "mBuySongInfoDialog")->addChild(ShopDialog::create(), -1);
        game.wait(0.1);
        ASSERT_TRUE(game.tap("passcard/bg3.png"));
        // Nothing waits between the confirmation and the exit, so the pack and its songs must be
        // saved by the time this returns.
        ASSERT_TRUE(confirmPurchase(game));
        _exit(0);
    });
    app.launch([](Driver&) {
        EXPECT_TRUE(gameData().getSongPackState());
        EXPECT_TRUE(allUnlocked(artistSongs));
    });
}

} // namespace
} // namespace kestrune
