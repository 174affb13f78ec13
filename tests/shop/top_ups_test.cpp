/*
 * Follows the coin and diamond top-up dialogs from opening to payment: what a video or an exchange
 * pays, when the day's limit stops it, and which shortages bring a dialog up. The dialogs are
 * added under the names by which the tests later find and remove them, so those names must stay in
 * step. Several tests take a dialog away at a chosen moment, since payment depends on whether its
 * video had already ended by then. Balances and daily counts are therefore checked after the
 * dialog has gone as well as while it is open.
 */
#include "engine/core/notifications.h"
#include "game/shop/buy_coins.h"
#include "game/shop/reward_diamonds.h"
#include "game/songs/song_record_manager.h"
#include "tests/shop/shop_fixture.h"

namespace kestrune {
namespace {

constexpr char diamondVideoButton[] = "dialog1/zsgm_bt_1.png";

class TopUps : public OnTheTopBar {
protected:
    void openDiamonds()
    {
        addToScene(make<RewardDiamonds>(), 999, "rewardDiamonds");
        game.wait(0.3);
    }
    void openCoins()
    {
        addToScene(make<BuyCoins>(), 999, "mBuyCoins");
        game.wait(0.3);
    }
};

TEST_F(TopUps, DiamondVideosStopAtFiveADayAndComeBackTheNext)
{
    // The dialog closes itself after a payment, so it is opened anew each round. Round 1 leaves 3
    // diamonds and a label of 4, round 5 leaves 15 and a label of 0.
    for (int paid = 1; paid <= 5; ++paid) {
        openDiamonds();
        ASSERT_TRUE(game.tap(diamondVideoButton)) << paid;
        ASSERT_TRUE(watchVideoToEnd(game)) << paid;
        EXPECT_EQ(diamonds(), 3 * paid) << "credited before the icons land";
        EXPECT_EQ(textOf(*game.find("playAdNumberTxt")), std::to_string(5 - paid));
        ASSERT_TRUE(game.untilGone("rewardDiamonds")) << "it closes once the diamonds have landed";
    }
    openDiamonds();
    ASSERT_TRUE(game.tap(diamondVideoButton));
    EXPECT_TRUE(game.shows("That's all for today"));
    game.wait(1);
    EXPECT_FALSE(game.find("hostVideo"));

    // Moves the clock on by a whole day; the short wait after it lets the game run on before the
    // new count is read.
    game.skip(24 * 60 * 60);
    game.wait(1.5);
    // The refused tap left this dialog open, so it has to go before a new one shows the new day's
    // count.
    removeFromScene("rewardDiamonds");
    openDiamonds();
    EXPECT_EQ(textOf(*game.find("playAdNumberTxt")), "5");
    ASSERT_TRUE(game.tap(diamondVideoButton));
    ASSERT_TRUE(watchVideoToEnd(game));
    // The 15 of the first day plus 3.
    EXPECT_EQ(diamonds(), 18);
}

TEST_F(TopUps, DiamondsStillFlyingWhenTheDialogGoesAreKept)
{
    openDiamonds();
    ASSERT_TRUE(game.tap(diamondVideoButton));
    ASSERT_TRUE(watchVideoToEnd(game));
    // The video has ended but its icons are still under way, so the payment must not depend on the
    // dialog being there.
    removeFromScene("rewardDiamonds");
    ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    EXPECT_EQ(diamonds(), 3);
    EXPECT_EQ(gameData().getPlayAdGetDiamontCount(), 4);
}

TEST_F(TopUps, CoinVideosHaveNoLimit)
{
    openCoins();
    // Six rounds go one past the limit of the diamond videos. The coin dialog stays open between
    // them, so btn0 is tapped without reopening it.
    for (int watched = 1; watched <= 6; ++watched) {
        ASSERT_TRUE(game.tap("btn0")) << watched;
        ASSERT_TRUE(watchVideoToEnd(game)) << watched;
        EXPECT_EQ(coins(), 100 * watched);
        ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    }
    ASSERT_TRUE(game.tap("btn0"));
    ASSERT_TRUE(cancelVideo(game));
    // Six paid videos at 100 each; the cancelled seventh adds nothing.
    EXPECT_EQ(coins(), 600);
}

TEST_F(TopUps, ShortagesOpenTheTopUps)
{
    // Sends the notice by itself, so the test covers what answers it and not what raises it.
    notify(notice::goldCreate);
    game.wait(0.3);
    ASSERT_TRUE(game.find("mBuyCoins"));
    ASSERT_TRUE(game.tap("dialog/zsgm_bt_3.png"));
    EXPECT_FALSE(game.find("mBuyCoins"));

    notify(notice::diamondCreate);
    game.wait(0.3);
    ASSERT_TRUE(game.find("rewardDiamonds"));
}

TEST_F(TopUps, AnExchangeTakesExactlyItsDiamondsOrHandsOver)
{
    // Exactly the price of btn2, so the test covers the case where the exchange leaves zero
    // diamonds.
    gameData().setDiamondNum(10, "debug");
    openCoins();
    ASSERT_TRUE(game.tap("btn2"));
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(coins(), 1100);
    // The balance is right at once, while the number on screen is looked for a second later.
    game.wait(1);
    EXPECT_TRUE(game.shows("1100"));

    // Too few diamonds, and a diamond video left: the diamond dialog takes over.
    ASSERT_TRUE(game.tap("btn1"));
    game.wait(0.1);
    EXPECT_FALSE(game.find("mBuyCoins"));
    ASSERT_TRUE(game.find("rewardDiamonds"));
    removeFromScene("rewardDiamonds");

    // None left today: a prompt, and the coin dialog stays.
    gameData().setPlayAdGetDiamontCount(0);
    // The handover closed the earlier coin dialog, so a new one is needed.
    openCoins();
    ASSERT_TRUE(game.tap("btn3"));
    EXPECT_TRUE(game.shows("Not enough diamonds"));
    EXPECT_TRUE(game.find("mBuyCoins"));
    EXPECT_EQ(coins(), 1100);
}

TEST_F(TopUps, AScreenLeftWhileItsVideoPlaysPaysNothingForIt)
{
    gameData().setFreeGetCoinCount(0); // the shop's coin row pays by video
    const struct {
        const char* screen;
        std::function<void()> open;
        std::function<bool()> tapVideo;
    } screens[] = {
        {"mBuyCoins", [this] { openCoins(); }, [this] { return game.tap("btn0"); }},
        {"rewardDiamonds", [this] { openDiamonds(); }, [this] { return game.tap(diamondVideoButton); }},
        {"mStoreDialog", [this] { openShop(); }, [this] { return tapOnPage("mCoinBg0", "mGetCoinBtn0"); }},
    };
    // Each next video can start: the last one left no touch blocker behind.
    for (const auto& [screen, open, tapVideo] : screens) {
        open();
        ASSERT_TRUE(tapVideo()) << screen;
        ASSERT_TRUE(game.until("hostVideo")) << screen;
        // The screen goes while the video is still playing, so the video's end finds nobody to
        // pay. Had it gone after the end, the diamonds would be kept, as in the test of the flying
        // icons.
        removeFromScene(screen);
        ASSERT_TRUE(watchVideoToEnd(game)) << screen;
        game.wait(1);
        // The sum covers both currencies, whichever of them the screen pays in.
        EXPECT_EQ(coins() + diamonds(), 0) << screen;
        EXPECT_FALSE(game.find<CollectRewardDialog>()) << screen;
    }
    // The abandoned diamond video did not use up one of the day's five.
    EXPECT_EQ(gameData().getPlayAdGetDiamontCount(), 5);
}

TEST_F(TopUps, ALockedSongThatCostsMoreThanThePlayerHasOpensItsTopUp)
{
    const std::pair<int, const char*> songs[] = {{1018, "mBuyCoins"}, {1019, "rewardDiamonds"}}; // coins, diamonds
    for (const auto& [song, topUp] : songs) {
        ASSERT_TRUE(tapSongRow(song)) << song;
        ASSERT_TRUE(game.until(topUp, 1)) << song;
        EXPECT_FALSE(SongRecordManager::getInstance()->getRecord(song)->getIsUnLock());
        // Clears the way, so the next song's row is tapped without a dialog left over from this
        // one.
        removeFromScene(topUp);
    }
}

} // namespace
} // namespace kestrune
