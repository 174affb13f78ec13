/*
 * Drives the two song-pack dialogs on a bare scene with a top bar and checks them by what the
 * player sees and hears. Each test adds a dialog under the name it later looks up, then waits a
 * moment before reading its nodes. The carousel tests let eight seconds pass per card, reading the
 * centre title through the shared helper and the preview through the music name or the list of
 * effects.
 */
#include "game/shop/song_pack_dialogs.h"
#include "game/songs/song_manger.h"
#include "tests/shop/shop_fixture.h"

namespace kestrune {
namespace {

class PackDialogs : public OnTheTopBar {
protected:
    /// The title of the card in the centre: the only one shown.
    std::string centreTitle() const
    {
        // Joins the titles instead of stopping at the first, so two cards shown at once give a
        // run-together string that matches no expected title.
        std::string shown;
        for (const Node* title : game.findAll("mSongName"))
            if (title->isShown()) shown += textOf(*title);
        return shown;
    }
};

TEST_F(PackDialogs, TheDepthCarouselTurnsEveryEightSecondsWithItsPreviewAsTheMusic)
{
    // Looped music is set before the dialog opens, so the end of the test can tell that closing
    // restores both the track and its loop flag.
    SongManger::getInstance()->playMusicBg("1001.mp3", true);
    addToScene(BuyQuarterSongInfoDialog::create(), 999, "mBuyQuarterSongInfoDialog");
    game.wait(0.1);
    EXPECT_EQ(centreTitle(), "Firefly Waltz - DidereDoro");
    EXPECT_EQ(SongManger::getInstance()->getLastMusicName(), "shopdialog/quarterSong/1392_s.mp3");
    game.wait(8);
    EXPECT_EQ(centreTitle(), "Rocket Picnic - DidereDoro");
    EXPECT_EQ(SongManger::getInstance()->getLastMusicName(), "shopdialog/quarterSong/1395_s.mp3");
    // One step was taken above, so three more make four, a full turn of four cards.
    game.wait(3 * 8);
    EXPECT_EQ(centreTitle(), "Firefly Waltz - DidereDoro") << "four steps bring the start back";

    ASSERT_TRUE(game.tap("mBg")) << "a tap on the panel keeps the dialog";
    EXPECT_TRUE(game.find("mBuyQuarterSongInfoDialog"));
    game.tap(Vec2{360, 20});
    game.wait(0.1);
    EXPECT_FALSE(game.find("mBuyQuarterSongInfoDialog"));
    EXPECT_EQ(SongManger::getInstance()->getLastMusicName(), "1001.mp3");
    EXPECT_TRUE(SongManger::getInstance()->getLastMusicLoop());
}

TEST_F(PackDialogs, TheArtistCarouselPlaysItsPreviewsAsEffects)
{
    addToScene(BuySongInfoDialog::create(), 999, "mBuySongInfoDialog");
    game.wait(0.1);
    EXPECT_EQ(centreTitle(), "Neon Tide");
    EXPECT_THAT(game.effects(), testing::Contains("shopdialog/1249_8s.mp3"));
    game.wait(8);
    EXPECT_EQ(centreTitle(), "Paper Lanterns");
    EXPECT_THAT(game.effects(), testing::Contains("shopdialog/1250_8s.mp3"));
    // One step and four more make five, a full turn of this carousel.
    game.wait(4 * 8);
    EXPECT_EQ(centreTitle(), "Neon Tide");
}

TEST_F(PackDialogs, TheArtistPackShowsItsPriceOnceAndClosesByItsButton)
{
    addToScene(BuySongInfoDialog::create(), 999, "mBuySongInfoDialog");
    game.wait(0.1);
    // The two price labels are one price: a rim and its face, at one spot.
    std::vector<Vec2> prices;
    for (const Node* node : game.findAll())
        if (node->isShown() && textOf(*node) == "$2.99") prices.push_back(node->getWorldBox().centre());
    // Without this check an empty list would skip the loop below and the test would pass with no
    // price on screen.
    ASSERT_FALSE(prices.empty());
    for (const Vec2 at : prices)
        EXPECT_LT(std::hypot(at.x - prices.front().x, at.y - prices.front().y), 1) << "the price shows twice";
    EXPECT_EQ(textOf(*game.find("mActivityLable")), "Buy");

    ASSERT_TRUE(game.tap("mCloseBtn"));
    EXPECT_TRUE(game.untilGone("mBuySongInfoDialog"));
}

TEST_F(PackDialogs, AnOwnedPackIsGrantedAgainWithoutTheStore)
{
    // Set before the dialog is created, so that it is built as already owned.
    gameData().setQuarterSongPackState(true);
    addToScene(BuyQuarterSongInfoDialog::create(), 999, "mBuyQuarterSongInfoDialog")
        ->addChild(ShopDialog::create(), -1);
    game.wait(0.1);
    EXPECT_EQ(textOf(*game.find("mBuyBtnTitle")), "Owned");
    game.calls();
    ASSERT_TRUE(game.tap("shopdialog/quarterSong/buy_button.png"));
    // A store request needs time to show up; checked at once, its absence would prove little.
    game.wait(0.5);
    EXPECT_FALSE(game.find("hostPurchase"));
    EXPECT_FALSE(game.find("LoadTouchDialog"));
    EXPECT_TRUE(game.find("mBuyQuarterSongInfoDialog"));
}

} // namespace
} // namespace kestrune
