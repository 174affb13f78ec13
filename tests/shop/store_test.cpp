/*
 * Drives the two-tab store and the diamond ladder in a running game, by tapping nodes found by
 * name or type and then reading balances, labels and dialogs. The fixtures put a node into the
 * scene and let 0.1 s pass before a test looks inside it. A paid video is followed in order: play
 * it to the end, check the balance, wait until CollectRewardDialog is gone, and only then tap
 * again. The day's remaining counts live in gameData(), so a test that needs another start sets
 * them before the page opens.
 */
#include "game/daily/turntable_dialog.h"
#include "game/shop/skin_layer.h"
#include "game/shop/skin_show_node.h"
#include "game/shop/store_dialog.h"
#include "game/shop/store_diamond_ladder.h"
#include "game/shop/store_shopping.h"
#include "tests/shop/shop_fixture.h"

namespace kestrune {
namespace {

// Seconds to let pass before tapping a button that was tapped a moment ago, so that the second tap
// counts.
constexpr double pastTapGuard = 0.3;

class TwoTabStore : public OnTheTopBar {
protected:
    StoreDialog* openStore(STORE_OPEN_TYPE type)
    {
        StoreDialog* store = addToScene(StoreDialog::create(static_cast<int>(type)), 999);
        game.wait(0.1);
        return store;
    }
    // Gives false when no T is in the scene, so an ASSERT_TRUE around it reports a page that did
    // not open.
    template <typename T>
    bool tapOn(std::string_view child)
    {
        T* node = game.find<T>();
        return node && game.tap(node->getChildByName(child));
    }
    bool tapDiamonds() { return tapOn<StoreShopingDiamondNode>("mBg"); }
    // Looked up afresh at each call, because the tests read the button's children before and after
    // a claim. The shopping page must be open, since no step of the lookup is checked for null.
    Node* freeCoinButton() const
    {
        return game.find<StoreShopingCoinNode>()->getChildByName("mBg")->getChildByName("mGetBtn");
    }
    bool shown(std::string_view name) const { return game.find(name) != nullptr; }
};

TEST_F(TwoTabStore, TheTabsSwapTheSkinsForTheShoppingPageAndBack)
{
    openStore(STORE_OPEN_TYPE::Scene);
    EXPECT_TRUE(game.find<SkinLayer>() && game.find<SkinShowNode>());
    EXPECT_FALSE(game.find<StoreShoppingDialog>());

    // The tab names mislead: Skin is the tab of the shopping page, while Scene holds SkinLayer and
    // SkinShowNode.
    ASSERT_TRUE(game.tap("mTopSkinBtn"));
    EXPECT_TRUE(game.find<StoreShoppingDialog>());
    EXPECT_FALSE(game.find<SkinLayer>() || game.find<SkinShowNode>());
    EXPECT_EQ(gameData().getStoreOpenType(), STORE_OPEN_TYPE::Skin);

    ASSERT_TRUE(game.tap("mTopSceneBtn"));
    EXPECT_TRUE(game.find<SkinLayer>() && game.find<SkinShowNode>()) << "built again";
    EXPECT_FALSE(game.find<StoreShoppingDialog>());
    EXPECT_EQ(gameData().getStoreOpenType(), STORE_OPEN_TYPE::Scene);

    ASSERT_TRUE(game.tap("mTopSceneBtn"));
    // Counts the layers, because a plain find would also succeed with a second SkinLayer on top of
    // the first.
    EXPECT_EQ(game.findAll<SkinLayer>().size(), 1u) << "the chosen tab stays as it is";
}

TEST_F(TwoTabStore, EachDiamondVideoPaysThreeUntilTodaysAreUsedUp)
{
    // Two videos left instead of the usual five, so the limit is reached in two rounds: 3 diamonds
    // and a label of 1, then 6 diamonds and a label of 0.
    gameData().setPlayAdGetDiamontCount(2);
    openStore(STORE_OPEN_TYPE::Skin);
    EXPECT_EQ(textOf(*game.find("mGetCount")), "2");
    for (const int paid : {1, 2}) {
        ASSERT_TRUE(tapDiamonds()) << paid;
        ASSERT_TRUE(watchVideoToEnd(game)) << paid;
        EXPECT_EQ(diamonds(), 3 * paid) << "credited before the icons land";
        EXPECT_EQ(textOf(*game.find("mGetCount")), std::to_string(2 - paid));
        ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
        game.wait(pastTapGuard);
    }
    ASSERT_TRUE(tapDiamonds());
    EXPECT_TRUE(game.shows("That's all for today"));
    // Gives a video that should not start the time to show up before its absence is checked.
    game.wait(1);
    EXPECT_FALSE(game.find("hostVideo"));
    EXPECT_EQ(diamonds(), 6);
}

TEST_F(TwoTabStore, AClosedDiamondVideoPaysNothing)
{
    openStore(STORE_OPEN_TYPE::Skin);
    ASSERT_TRUE(tapDiamonds());
    ASSERT_TRUE(cancelVideo(game));
    EXPECT_EQ(diamonds(), 0);
    // Five is the untouched daily count: a cancelled video does not use one up.
    EXPECT_EQ(gameData().getPlayAdGetDiamontCount(), 5);
}

TEST_F(TwoTabStore, TheFreeCoinsComeOnceAndTheButtonThenShowsThemClaimed)
{
    openStore(STORE_OPEN_TYPE::Skin);
    // This pointer is read again after the claim, which hides the dot and leaves the node in
    // place. A page opened after the claim has no dot at all, as the next test shows.
    Node* dot = game.find("mTopSkinBtn")->getChildByName("hongdian");
    ASSERT_TRUE(dot && dot->isVisible());
    ASSERT_TRUE(game.tap(freeCoinButton()));
    EXPECT_EQ(gameData().getFreeGetCoinCount(), 0);
    ASSERT_TRUE(game.untilGone("CollectRewardDialog"));
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(dot->isVisible()) << "the tab's dot goes with the claim";
    EXPECT_FALSE(freeCoinButton()->getChildByName("mGetTxt"));

    gameData().setFreeGetCoinCount(1); // a new day, say, while the page is still open
    // With the count back at 1, only the page's own memory of the first tap can stop a second
    // payment. The count staying at 1 shows that nothing was taken.
    ASSERT_TRUE(game.tap(freeCoinButton()));
    game.wait(1);
    EXPECT_EQ(coins(), 100) << "one tap per page";
    EXPECT_EQ(gameData().getFreeGetCoinCount(), 1);
}

TEST_F(TwoTabStore, WithTheFreeCoinsClaimedThePageOpensWithTheButtonClaimed)
{
    gameData().setFreeGetCoinCount(0);
    openStore(STORE_OPEN_TYPE::Skin);
    EXPECT_FALSE(game.find("mTopSkinBtn")->getChildByName("hongdian"));
    EXPECT_FALSE(freeCoinButton()->getChildByName("mGetTxt"));
    // The tap itself still lands on a claimed button; it just pays nothing.
    ASSERT_TRUE(game.tap(freeCoinButton()));
    game.wait(1);
    EXPECT_EQ(coins(), 0);
}

TEST_F(TwoTabStore, TheBannerOpensThePrizeWheel)
{
    openStore(STORE_OPEN_TYPE::Skin);
    ASSERT_TRUE(tapOn<StoreShopingTruntableNode>("mBg"));
    EXPECT_TRUE(game.until("turntableDialog"));
    EXPECT_TRUE(game.find<TurntableDialog>());
    EXPECT_FALSE(game.find("tDot")->isVisible());
}

TEST(DiamondLadder, EachRungWantsVideosUntilItsNeedIsMet)
{
    // Columns are tag, videos watched and whether another is wanted. Rungs 1, 2 and 3 need as many
    // videos as their tag, so rung 2 wants one more after 1 and none after 2. Tags 0 and 4 lie
    // outside the ladder and want none.
    const std::tuple<int, int, bool> cases[] = {
        {1, 0, true}, {1, 1, false}, {2, 1, true},  {2, 2, false},
        {3, 2, true}, {3, 3, false}, {0, 0, false}, {4, 0, false},
    };
    for (const auto& [tag, watched, wants] : cases)
        EXPECT_EQ(diamondLadderWantsVideo(tag, watched), wants) << tag << " " << watched;
}

class DiamondLadderNode : public OnTheTopBar {
protected:
    DiamondLadderNode()
    {
        addToScene(make<StoreShopingDiamondNodeNew>(), 88)->setPosition({0, 300});
        game.wait(0.1);
    }
    // The rungs' buttons share one name and differ only by tag. Null means that no button has this
    // tag.
    Node* rung(int tag) const
    {
        for (Node* button : game.findAll("mVideoBtn"))
            if (button->getTag() == tag) return button;
        return nullptr;
    }
    // Waits first, so calls can follow one another directly, and returns only after the reward
    // dialog is gone. A step that fails skips the rest and gives false.
    bool watchOn(int tag)
    {
        game.wait(pastTapGuard);
        return game.tap(rung(tag)) && watchVideoToEnd(game) && game.untilGone("CollectRewardDialog");
    }
};

TEST_F(DiamondLadderNode, ARungPaysItsDiamondsAtTheLastOfItsVideosAndThenRefuses)
{
    // Rung 2 pays nothing for its first video and 4 for its second; rung 1 then adds 1, which
    // makes 5.
    ASSERT_TRUE(watchOn(2));
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(textOf(*rung(2)->getChildByName("mShowVideo")), "(1/2)");
    ASSERT_TRUE(watchOn(2));
    EXPECT_EQ(diamonds(), 4);
    EXPECT_EQ(textOf(*rung(2)->getChildByName("mShowVideo")), "(2/2)");
    ASSERT_TRUE(watchOn(1));
    EXPECT_EQ(diamonds(), 5);

    game.wait(pastTapGuard);
    // Taps directly instead of through watchOn, which would fail here because no video is meant to
    // start.
    ASSERT_TRUE(game.tap(rung(2)));
    EXPECT_TRUE(game.find("promptDialog"));
    game.wait(1);
    EXPECT_FALSE(game.find("hostVideo"));
    EXPECT_EQ(gameData().getGetDiamondByShowVideoCount(2), 2);
}

} // namespace
} // namespace kestrune
