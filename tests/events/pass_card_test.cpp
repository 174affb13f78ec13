/*
 * Checks the pass card: its time and tap rules, the screen with its track and bank, the purchase,
 * the banner and the other screens that lead to it. The state lives in PassCardManager and the
 * game data, so a test sets the notes first and then opens the screen that reads them. Rewards are
 * claimed through the buttons of the track, and the results show as coins, diamonds and saved
 * keys. The rows lie at 100, 300, 600 and 1000 notes, each with a free side and one for owners of
 * the card.
 */
#include "engine/core/director.h"
#include "engine/text/text_pictures.h"
#include "engine/widgets/scroll_view.h"
#include "game/app/home_scene.h"
#include "game/daily/daily_sign_dialog.h"
#include "game/events/pass_card_banner.h"
#include "game/events/pass_card_dialog.h"
#include "game/events/pass_card_manager.h"
#include "game/home/rows/song_select_item.h"
#include "game/shop/shop_dialog.h"
#include "game/shop/skin_layer.h"
#include "game/shop/skin_show_node.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/products.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

using testing::ElementsAre;

constexpr int day = 24 * 60 * 60;
// Counted in notes, not in rows: what goes beyond it belongs to the bank.
constexpr int lastLevel = 1000; // of data/PassCardReward.csv
constexpr char bankPicture[] = "passcard/bg8.png";

PassCardManager& pass()
{
    return *PassCardManager::getInstance();
}

/// A season that runs for three more days and five hours, by the server's clock.
void openSeason()
{
    const int now = static_cast<int>(defaultDriverTime);
    // The season's end is worked out from the same second as the server's time, so the time left
    // is exact.
    gameData().setServerTime(now);
    PassCardManager::setSeasonEnd(now + 3 * day + 5 * 60 * 60);
}

/// Notes that a commit has accepted already.
void haveNotes(int total)
{
    // Both numbers are set, so no difference between them is left for a commit to judge.
    pass().setPCRewardNumber(total);
    pass().setOldPCRewardNumber(total);
}

TEST(PassCardRules, TimeLeftTapsAndTheTracksOpeningPlace)
{
    // Odd seconds are dropped, and a negative time is shown as zero.
    EXPECT_EQ(pass_card::timeLeftText(3 * day + 5 * 3600 + 59), "03D 05H");
    EXPECT_EQ(pass_card::timeLeftText(-5), "00D 00H");
    EXPECT_EQ(pass_card::secondsLeft(1000, 0), 0) << "before the server's time is known";
    EXPECT_EQ(pass_card::secondsLeft(1000, 1200), 0);

    using enum pass_card::RowTap;
    // The free side asks only whether the row is reached. The card's side takes reached, then
    // owned: without the card a tap leads to the purchase, reached or not.
    EXPECT_EQ(pass_card::freeRowTap(true), Claim);
    EXPECT_EQ(pass_card::freeRowTap(false), NotYet);
    EXPECT_EQ(pass_card::premiumRowTap(true, false), Buy);
    EXPECT_EQ(pass_card::premiumRowTap(false, false), Buy);
    EXPECT_EQ(pass_card::premiumRowTap(false, true), NotYet);
    EXPECT_EQ(pass_card::premiumRowTap(true, true), Claim);

    struct Case {
        int level;
        float offset, seconds;
    };
    // A view of 619 over 1100 of content, in a window 1280 high.
    const Case cases[] = {{0, -481, 0.75f}, {2, -481, 0.75f}, {4, -81, 0.75f}, {7, 100, 0.75f}};
    // The lowest offset is 619 - 1100 = -481. Each level above 2 adds 200, so level 4 gives -481 +
    // 400 = -81. Level 7 would give 519 and is held at 100, while level 0 is held at -481.
    for (const auto& [level, offset, seconds] : cases) {
        const pass_card::TrackScroll scroll = pass_card::trackScroll(level, 619, 1100, 1280);
        EXPECT_FLOAT_EQ(scroll.offset, offset) << level;
        EXPECT_FLOAT_EQ(scroll.seconds, seconds) << level;
    }
    EXPECT_FLOAT_EQ(pass_card::trackScroll(40, 600, 7000, 1280).offset, 100) << "never past the bank";
    // The place of level 20 is 600 - 7000 + 18 * 200 = -2800, and the glide there still takes 0.75
    // seconds.
    EXPECT_FLOAT_EQ(pass_card::trackScroll(20, 600, 7000, 1280).seconds, 0.75f);
}

class PassCardScreen : public testing::Test {
protected:
    PassCardScreen()
    {
        openSeason();
        // On a first visit the guide would cover the screen and hold back the track's scroll. The
        // test that wants it sets the mark again.
        pass().setIsFirstOpenPassCard(false);
        observers.on<CCInt>(notice::toast, [this](CCInt& code) { toasts.push_back(code.value); });
    }

    void open()
    {
        addToScene(make<PassCardDialog>(), 999)->initView();
        game.wait(0.5);
    }
    // Finds one side of a row by its button's picture: btn2 for the card, btn1 for the free side.
    // Null means that the row or the button is not there.
    MySprite* rewardButton(int level, bool premium) const
    {
        Node* row = game.find(fmt::format("level_{}", level));
        return row ? row->getChildByName<MySprite>(premium ? "passcard/btn2.png" : "passcard/btn1.png") : nullptr;
    }
    /// Taps a button of the track where it is, and closes the reward pop-up that it may bring.
    void tapAndTake(Node* button)
    {
        // A fatal check inside a helper leaves only the helper, so the calling test runs on.
        ASSERT_TRUE(button);
        // The button is activated directly and not by a touch at its place, so a row outside the
        // view can be used as well.
        dynamic_cast<MySprite&>(*button).activate();
        game.wait(0.3);
        if (!game.find("ActivityRewardDialog")) return;
        game.tap(Vec2{40, 40});
        game.wait(0.3);
    }
    /// The number on a row's level badge.
    std::string badgeOf(int position) const
    {
        // The badge is the child whose picture name begins with passcard/text, and its label is
        // its first child. The row must exist; an empty string means that it has no badge.
        for (const Ref<Node>& child : game.find(fmt::format("level_{}", position))->getChildren())
            if (pictureOf(*child).starts_with("passcard/text")) return textOf(*child->getChildren().front());
        return {};
    }
    // Sees only a toast that is still up, so it has to be asked soon after the tap.
    bool toastShown() const { return game.find("mToast") != nullptr; }
    // The tests compare with plain amounts, so they count on both purses starting at zero.
    static int coins() { return gameData().getGlodNum(); }
    static int diamonds() { return gameData().getDiamondNum(); }

    Driver game{{.emptyScene = true}};
    std::vector<int> toasts;
    // Declared last and so destroyed first, while the list that its handler writes to still
    // stands.
    Subscriptions observers;
};

TEST_F(PassCardScreen, AReachedRowIsClaimedOnceAndSavedAnUnreachedOneOnlySaysSo)
{
    haveNotes(350);
    open();
    EXPECT_TRUE(game.shows("03D 05H"));
    EXPECT_TRUE(game.shows("350/600"));
    // Two levels reached: the header's badge and the row that its bar fills towards both say 2.
    EXPECT_EQ(textOf(*game.find("mTextBar")), "2");
    EXPECT_EQ(badgeOf(3), "2");
    EXPECT_EQ(badgeOf(1), "0");

    tapAndTake(rewardButton(2, false)); // 200 coins at 300 notes
    EXPECT_EQ(coins(), 200);
    // The keys run over both sides: row n saves its free side as 2n - 1 and the card's side as 2n.
    // Free row 2 is key 3, and free row 3 below is key 5.
    EXPECT_TRUE(key::passCardRowClaimed.read(3));
    EXPECT_FALSE(rewardButton(2, false)->isEnabled());
    rewardButton(2, false)->activate();
    game.wait(0.5);
    EXPECT_FALSE(game.find("ActivityRewardDialog")) << "a claimed row gives nothing more";
    EXPECT_EQ(coins(), 200);

    // 350 notes fall short of 600, so the tap brings a toast, but neither diamonds nor a saved
    // claim.
    tapAndTake(rewardButton(3, false)); // 600 notes
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(diamonds(), 0);
    EXPECT_FALSE(key::passCardRowClaimed.read(5));
}

TEST_F(PassCardScreen, TheCardsRowsOfferThePurchaseUntilOwnedThenClaimWhenReached)
{
    haveNotes(350);
    open();
    // Row 1 is reached, yet without the card the tap opens the offer and gives nothing.
    tapAndTake(rewardButton(1, true));
    EXPECT_TRUE(game.find("mBuyLayer"));
    EXPECT_EQ(diamonds(), 0);
    ASSERT_TRUE(game.tap("closeBtn")); // the panel's, in front of the screen's
    game.wait(0.2);
    EXPECT_FALSE(game.find("mBuyLayer"));

    // The flag is set without a purchase, so the test itself asks for the rebuild that a real
    // purchase brings.
    pass().setOpenPC(true);
    game.find<PassCardDialog>()->onPassCardNode();
    game.wait(0.2);
    tapAndTake(rewardButton(3, true)); // owned, not reached
    EXPECT_FALSE(game.find("mBuyLayer"));
    EXPECT_TRUE(toastShown());
    tapAndTake(rewardButton(1, true)); // 5 diamonds at 100 notes
    EXPECT_EQ(diamonds(), 5);
    EXPECT_TRUE(key::passCardRowClaimed.read(2));
}

TEST_F(PassCardScreen, TheBankPaysADrawPerThousandNotesToOwnersOnly)
{
    // The 2999 notes past the last row are two whole draws of 1000 and 999 over.
    haveNotes(lastLevel + 2999);
    pass().setOpenEndlessReward(true);
    pass().setHavePCRewardNumber(2999);
    open();
    tapAndTake(game.find("haveReward"));
    EXPECT_TRUE(game.find("mBuyLayer")) << "without the card the bank only offers it";
    EXPECT_EQ(pass().getHavePCRewardNumber(), 2999);

    pass().setOpenPC(true);
    game.find<PassCardDialog>()->onRemove();
    game.find<PassCardDialog>()->onPassCardNode();
    game.wait(0.2);
    // The dot counts whole draws, not notes: 2999 show as 2, and 1999 as 1.
    EXPECT_EQ(textOf(*game.find("mDotTxt")), "2");
    tapAndTake(game.find("haveReward"));
    EXPECT_EQ(pass().getHavePCRewardNumber(), 1999);
    EXPECT_EQ(pass().getEndlessRewardLevel(), 1);
    // A draw gives either 50 coins or 1 diamond, so the test accepts both.
    EXPECT_TRUE(coins() == 50 || diamonds() == 1) << coins() << " " << diamonds();
    EXPECT_EQ(textOf(*game.find("mDotTxt")), "1");
    tapAndTake(game.find("haveReward"));
    EXPECT_EQ(pass().getHavePCRewardNumber(), 999);
    // 999 notes are less than a draw, so the bank changes from haveReward to noReward, and a tap
    // on it takes nothing.
    ASSERT_TRUE(game.find("noReward"));
    tapAndTake(game.find("noReward"));
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(pass().getHavePCRewardNumber(), 999);
}

TEST_F(PassCardScreen, TheCardIsGrantedEvenWhenTheScreenClosedBeforeTheStoreAnswered)
{
    haveNotes(350);
    open();
    ASSERT_TRUE(game.tap("passcard/bg3.png"));
    ASSERT_TRUE(game.tap("mBuyBtn"));
    // Waits for the store's window, so that the screen closes between the request and the answer.
    ASSERT_TRUE(game.until("hostPurchase"));
    game.find<PassCardDialog>()->removeFromParent();
    game.wait(0.1);
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(pass().getOpenPC());
    // The card must be saved as well as held by the manager, or the next start would not know of
    // it.
    EXPECT_TRUE(key::passCardOwned.read());
    EXPECT_FALSE(game.find("LoadTouchDialog"));

    // Open again: the card's rows are live, and the panel says it is owned.
    open();
    tapAndTake(rewardButton(1, true));
    EXPECT_EQ(diamonds(), 5);
    ASSERT_TRUE(game.tap("passcard/bg3.png"));
    EXPECT_TRUE(game.shows("Owned"));
    // The button can still be tapped, but an owner's tap sends nothing to the store.
    ASSERT_TRUE(game.tap("mBuyBtn"));
    game.wait(0.3);
    EXPECT_FALSE(game.find("hostPurchase"));
}

TEST_F(PassCardScreen, APurchaseOnTheOpenScreenRebuildsTheTrack)
{
    haveNotes(350);
    open();
    ASSERT_TRUE(game.tap("passcard/bg3.png"));
    ASSERT_TRUE(game.tap("mBuyBtn"));
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_FALSE(game.find("mBuyLayer"));
    // No rebuild is asked for here, unlike in the test that sets the flag by hand. The dot marks a
    // reward to claim: row 1 is reached at 100 notes, and its card side is now owned.
    EXPECT_TRUE(rewardButton(1, true)->getChildByName("mDot")->isVisible());
}

TEST_F(PassCardScreen, TheFirstVisitShowsTheGuideAndScrollsOnlyOnceItIsDismissed)
{
    pass().setIsFirstOpenPassCard(true);
    haveNotes(700);
    open();
    ASSERT_TRUE(game.find("mTipBgLayer"));
    auto* track = game.find<ScrollView>();
    // The guide holds the scroll back, so the track has not yet moved down to the player's level.
    EXPECT_GE(track->getContentOffset().y, 0) << "at the bank, where it starts";
    game.tap(Vec2{360, 640});
    // Long enough for the glide to finish after the guide has gone.
    game.wait(4);
    EXPECT_FALSE(game.find("mTipBgLayer"));
    // Level 3 of four: the view of 619 over 1100 of content shows the second row at its top.
    EXPECT_NEAR(track->getContentOffset().y, 200 + 619 - 1100, 1);
    // One visit uses up both marks, the lasting one and the one for the day.
    EXPECT_FALSE(key::passCardNeverOpened.read());
    EXPECT_FALSE(key::passCardFirstToday.read());
}

// A label first shown in a frame is laid out and traced in it: the card's prepare hook paints those of its header and
// of the rows in sight as it opens, built as the track builds them. Only the two captions that fit the width of their
// pictures are left to the first frame.
TEST_F(PassCardScreen, ItsFirstFramePaintsNoLabelOfTheRowsInSightThatItsPrepareHookCouldPaint)
{
    struct Case {
        const char* name;
        int notes;
        bool firstToday; ///< the track glides from the bank
        std::size_t leftToTheFrame;
    };
    const Case cases[] = {
        {"a day's first visit", 350, true, 2},
        {"a later visit, far up the track", 900, false, 0}, // the captions kept from the visit before
    };
    // Half an hour off the hour, so that the time left says the same as the hook paints it and as the card opens.
    PassCardManager::setSeasonEnd(static_cast<int>(defaultDriverTime) + 3 * day + 5 * 60 * 60 + 30 * 60);
    for (const Case& visit : cases) {
        SCOPED_TRACE(visit.name);
        haveNotes(visit.notes);
        pass().setDayIsFirstOpenPassCard(visit.firstToday);
        PassCardDialog::preparePictures(*runningScene());
        game.wait(1);
        // The hook has had a second to paint. What the count grows by from here, over one drawn
        // frame, is what it left unpainted.
        const std::size_t before = TextPictures::shared().getCount();
        addToScene(make<PassCardDialog>(), 999)->initView();
        game.frame();
        game.picture(); // a painted text is kept once it is drawn
        EXPECT_EQ(TextPictures::shared().getCount() - before, visit.leftToTheFrame);
        // A screen that showed nothing would paint nothing either, so a low count proves something
        // only with the texts there.
        EXPECT_GE(game.texts().size(), 12u);
        game.find("PassCardDialog")->removeFromParent();
        game.wait(0.5);
    }
}

TEST_F(PassCardScreen, LeavingAsksTheBannersToRefreshAndCarriesTheRewardsIcons)
{
    haveNotes(350);
    std::vector<std::string> heard;
    // Listening starts before the screen opens, and the match below takes the whole list, so each
    // notice must come exactly once and in that order.
    for (const char* name : {notice::updateDot, notice::resetView, notice::passCardShowBanner})
        observers.on(name, [&heard, name] { heard.emplace_back(name); });
    open();
    tapAndTake(rewardButton(1, false));
    ASSERT_TRUE(game.tap("closeBtn"));
    EXPECT_FALSE(game.find("PassCardDialog"));
    EXPECT_TRUE(game.find("CollectRewardDialog"));
    EXPECT_THAT(heard, ElementsAre(notice::passCardShowBanner, notice::updateDot, notice::resetView));
    // The claim is paid once: 100 coins, although a second reward dialog comes up on leaving.
    EXPECT_EQ(coins(), 100);
}

TEST_F(PassCardScreen, TheBannerRunsTheLastSongsNotesOntoItsBar)
{
    haveNotes(250);
    // The last song brought 200 of the 250 notes, so the bar starts at 50 and runs up to 250. The
    // 300 is the mark of the next row.
    pass().setCurAddBannerPCRewardNumber(200);
    addToScene(make<PassCardBanner>(), 10)->setPosition(windowCentre());
    game.wait(0.5);
    EXPECT_TRUE(game.shows("50/300"));
    game.wait(1.5);
    EXPECT_TRUE(game.shows("250/300"));
    EXPECT_TRUE(game.find("mDot")->isVisible()) << "the row at 100 notes waits";
    ASSERT_TRUE(game.tap("mBgButton"));
    EXPECT_TRUE(game.until("PassCardDialog"));
}

// The screens that wait for a season: each opens once the season runs.

TEST_F(PassCardScreen, TheShopSellsTheCardInARowOfItsOwn)
{
    auto* page = place(*runningScene(), ShopDialog::create(), {.depth = 88, .name = "mStoreDialog"});
    page->initView();
    game.wait(0.2);
    Node* row = game.find("mBg");
    ASSERT_TRUE(row);
    // Looked up under the row, so that no other button with the same picture is tapped. The row is
    // kept through the purchase, and its caption must change in place.
    ASSERT_TRUE(game.tap(row->getChildByName("passcard/bg3.png")));
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(pass().getOpenPC());
    EXPECT_EQ(textOf(*row->getChildByName("mActivityLable")), "Owned");
}

TEST_F(PassCardScreen, ClosingTheSignInOpensTheCardWhileItIsWanted)
{
    gameData().setDailyRewardNum(0);
    gameData().setDailyRewardVideoNum(0);
    DailySignDialog::open();
    game.wait(0.5);
    ASSERT_TRUE(game.find("DailySignDialog"));
    ASSERT_TRUE(game.tap("mCloseBtn"));
    game.wait(0.5);
    EXPECT_TRUE(game.find("PassCardDialog"));
    // Showing the card takes back the wish, so the next closing does not bring it up again.
    EXPECT_FALSE(gameData().getIsShowPasscard());
}

TEST_F(PassCardScreen, TheSkinStoreListsAndOpensTheCardsSkins)
{
    // This refers to the manager's own record, so the screens opened below see the changed unlock
    // type and the locked state.
    SceneRecordModel& blossom = *SkinRecordManager::getInstance()->getRecord(6003);
    blossom.setIsUnLockType(7);
    blossom.setIsUnLock(false);
    addToScene(SkinLayer::create(), 10);
    game.wait(0.5);
    const std::vector<Node*> all = game.findAll();
    EXPECT_TRUE(
        std::ranges::any_of(all, [](const Node* node) { return pictureOf(*node) == "showSkin/changeImg/3.png"; }));

    addToScene(make<SkinShowNode>(), 20);
    // The node learns which skin to show from this notice, so it must be on the scene before the
    // notice is sent.
    notifyInt(notice::curSkinShowUpdate, 6003);
    game.wait(0.2);
    ASSERT_EQ(pictureOf(*game.find("mSkinShowBtn")), "passcard1/btn10.png");
    ASSERT_TRUE(game.tap("mSkinShowBtn"));
    EXPECT_TRUE(game.until("PassCardDialog"));
}

TEST_F(PassCardScreen, TheSongListCarriesTheBannerAndTheHomeChainOpensTheCard)
{
    // Signs the slots from PopVip to PopNoteRace for the day, which leaves the home chain free to
    // come to the card.
    for (int slot = PopVip; slot <= PopNoteRace; ++slot)
        gameData().setDailyPopSign(true, slot);
    SongRecordModel* first = SongRecordManager::getInstance()->getRecord(2001);
    addToScene(SongSelectItem::create(first, {678, 147}, SONG_ITEM_TYPE::Recommended, false), 10)
        ->setPosition(windowCentre());
    game.wait(0.2);
    EXPECT_TRUE(game.find("passNode"));
    EXPECT_TRUE(game.find("PassCardBanner"));
    EXPECT_FALSE(game.find("eggBtn"));
    // Taken off first, so that what is found from here on belongs to the home scene.
    game.find("SongSelectItem")->removeFromParent();

    director().replaceScene(HomeScene::create());
    EXPECT_TRUE(game.until("PassCardDialog"));
    EXPECT_FALSE(game.find("EggReward"));
}

} // namespace
} // namespace kestrune
