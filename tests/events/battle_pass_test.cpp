/*
 * Plays the battle pass on a driver that stands ten days before the season's end: its screen, its
 * purchase offer and its entry button. A test writes the player's notes and purchase into the
 * shared game data, then opens a view that is built from that state. Taps go through buttons
 * looked up by level, and results are read back from the game data and from the nodes on the
 * scene. Levels lie 1000 notes apart: 1000 notes reach level 1, 20000 the last level, and what
 * goes beyond it counts towards chests.
 */
#include "engine/core/wall_clock.h"
#include "game/events/battle_pass_rules.h"
#include "game/events/pass_dialog.h"
#include "game/events/pass_enter_node.h"
#include "game/events/pass_item.h"
#include "game/events/pass_purchase_dialog.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/table.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"

namespace kestrune {
namespace {

using namespace battle_pass;

constexpr std::int64_t midSeason = seasonEnd - 10 * 24 * 3600;

class BattlePass : public testing::Test {
protected:
    BattlePass()
    {
        // The driver is a member, so it stands before this body runs and the game data is asked
        // for under its clock.
        gameData();
        game.wait(0.1);
    }

    // Sets the state directly, without playing songs or buying. It has to come before the view is
    // built.
    void standing(int notes, bool premium)
    {
        gameData().setPassNote(notes);
        gameData().setPurchasePass(premium);
    }

    void openScreen()
    {
        addToScene(make<PassDialog>(), 999);
        game.wait(0.2);
    }

    /// The shown row of a level, or null.
    PassItem* row(int level) const
    {
        for (PassItem* item : game.findAll<PassItem>())
            if (item->getInfo().level == level) return item;
        return nullptr;
    }

    // Looks the button up afresh through its row and plate. Null when any of the three is missing,
    // for example while the table does not show the row.
    MySprite* button(int level, bool premium) const
    {
        PassItem* item = row(level);
        Node* plate = item ? item->getChildByName(premium ? "premiumPlate" : "freePlate") : nullptr;
        return plate ? plate->getChildByName<MySprite>(premium ? "premiumBtn" : "freeBtn") : nullptr;
    }

    /// Taps a claim button and lets whatever it gives land.
    bool claim(int level, bool premium)
    {
        // True tells only that the tap was made and that no reward dialog is left. A button that
        // gives nothing passes too, so the callers also compare coins or flags.
        if (!game.tap(button(level, premium))) return false;
        return game.untilGone("CollectRewardDialog");
    }

    void scrollToTheChest()
    {
        // The chest's row can be found only once the table shows it, hence the frame time after
        // the jump.
        game.find<kvoUITableView>()->getTableView()->setContentOffset({0, 0});
        game.wait(0.1);
    }

    Driver game{{.now = midSeason, .emptyScene = true}};
};

TEST_F(BattlePass, EachRewardOfALevelIsGivenOnceByItsButton)
{
    standing(1000, true);
    const int coins = gameData().getGlodNum();
    openScreen();
    ASSERT_TRUE(claim(0, false));
    EXPECT_EQ(gameData().getGlodNum(), coins + 200);
    // The flag stands for a reward still waiting, so a claim turns it false.
    EXPECT_FALSE(gameData().getPassRewardFree(0));
    ASSERT_TRUE(claim(0, false));
    EXPECT_EQ(gameData().getGlodNum(), coins + 200) << "a claimed reward is not given again";

    // The skin arrives in a dialog of its own and not in CollectRewardDialog, so claim() is not
    // used here.
    ASSERT_TRUE(game.tap(button(0, true)));
    EXPECT_TRUE(SkinRecordManager::getInstance()->getRecord(6007)->getIsUnLock());
    ASSERT_TRUE(game.until("GiveSkinDialog"));
    game.find("GiveSkinDialog")->removeFromParent();

    ASSERT_TRUE(game.tap(button(1, true)));
    const int song = gameData().getPassSongPremium(1);
    ASSERT_GT(song, 0);
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(song)->getIsUnLock());
    EXPECT_TRUE(game.until("GiveSongDialog"));
    EXPECT_FALSE(gameData().getPassRewardPremium(1));

    // A new screen has only the kept state to go by, so the tick and the disabled button show that
    // the claim outlived the old one.
    game.find("PassDialog")->removeFromParent();
    openScreen();
    EXPECT_TRUE(button(0, false)->getChildByName("tick"));
    EXPECT_FALSE(button(0, false)->isEnabled());
    EXPECT_EQ(row(1)->getInfo().premium.value, song) << "the chosen song stays";
}

TEST_F(BattlePass, APremiumRewardWaitsForThePurchase)
{
    standing(5000, false);
    openScreen();
    EXPECT_TRUE(button(1, true)->getChildByName("lock"));
    // 5000 notes reach level 1, so only the missing purchase holds the reward back. The tap lands,
    // yet the flag stays up for a later claim.
    ASSERT_TRUE(claim(1, true));
    EXPECT_FALSE(game.find("GiveSongDialog"));
    EXPECT_TRUE(gameData().getPassRewardPremium(1));
    EXPECT_EQ(gameData().getPurchasePass(), false);
}

TEST_F(BattlePass, AChestOpensForEachThousandNotesPastTheLastLevel)
{
    standing(23000, true);
    const int coins = gameData().getGlodNum();
    const int diamonds = gameData().getDiamondNum();
    openScreen();
    scrollToTheChest();
    // The 3000 notes beyond the last level make three chests. This one node is read through all
    // the claims, so the button must be updated in place.
    MySprite* chest = button(chestRow, true);
    ASSERT_TRUE(chest);
    EXPECT_TRUE(game.shows("3"));
    for (const int left : {2, 1}) {
        ASSERT_TRUE(claim(chestRow, true));
        EXPECT_TRUE(chest->isEnabled()) << left;
        EXPECT_EQ(textOf(*chest->getChildByName("chestNumBg")->getChildren().front()), std::to_string(left));
    }
    ASSERT_TRUE(claim(chestRow, true));
    EXPECT_FALSE(chest->isEnabled());
    EXPECT_FALSE(chest->getChildByName("chestNumBg")->isVisible());
    // A fourth tap finds no chest: the totals stay at three times 500 coins and three times 5
    // diamonds.
    ASSERT_TRUE(claim(chestRow, true));
    EXPECT_EQ(gameData().getPassChestLevel(), 3);
    EXPECT_EQ(gameData().getGlodNum(), coins + 3 * 500);
    EXPECT_EQ(gameData().getDiamondNum(), diamonds + 3 * 5);
}

TEST_F(BattlePass, ThePremiumBoughtFromTheScreenOpensItAnewWithThePremiumTrack)
{
    standing(2000, false);
    place(*runningScene(), make<PassEnterNode>(), {.at = windowCentre(), .name = "passNode"});
    game.wait(0.1);
    // Entry, pass screen, offer: each tap works on the view that the one before it opened.
    ASSERT_TRUE(game.tap("mBgBtn"));
    ASSERT_TRUE(game.tap("buyBtn"));
    ASSERT_TRUE(game.tap("mBuyBtn"));
    ASSERT_TRUE(confirmPurchase(game));
    game.wait(0.1);
    EXPECT_TRUE(gameData().getPurchasePass());
    EXPECT_FALSE(game.find("PassPurchaseDialog"));
    EXPECT_FALSE(game.find("LoadTouchDialog"));
    // There must be one screen, not a new one over the old, and it no longer offers the purchase.
    ASSERT_EQ(game.findAll<PassDialog>().size(), 1u);
    EXPECT_FALSE(game.find("buyBtn"));
    EXPECT_TRUE(button(1, true)->isEnabled());
}

TEST_F(BattlePass, ThePremiumPaidForAfterTheOfferHasGoneIsStillGiven)
{
    addToScene(make<PassPurchaseDialog>(), 1000);
    game.wait(0.1);
    ASSERT_TRUE(game.tap("mBuyBtn"));
    ASSERT_TRUE(game.until("hostPurchase"));
    // The offer goes while the store's answer is still awaited, so granting the premium must not
    // depend on the dialog.
    game.find("PassPurchaseDialog")->removeFromParent();
    game.wait(0.1);
    ASSERT_TRUE(confirmPurchase(game));
    EXPECT_TRUE(gameData().getPurchasePass());
}

TEST_F(BattlePass, TheViewsCloseWhenTheSeasonEnds)
{
    std::vector<bool> levelViewUpdates;
    Subscriptions heard;
    heard.on(notice::updateLevelView, [&] { levelViewUpdates.push_back(true); });
    openScreen();
    addToScene(make<PassPurchaseDialog>(), 1000);
    game.wait(0.1);
    // Stops one second short of the end. After the next half second the views must still stand;
    // two more seconds carry the clock past the end.
    game.skip(static_cast<double>(seasonEnd - nowSeconds() - 1));
    game.wait(0.5);
    EXPECT_TRUE(game.find("PassDialog"));
    game.wait(2);
    EXPECT_FALSE(game.find("PassDialog"));
    EXPECT_FALSE(game.find("PassPurchaseDialog"));
    // Two views close, but the level view is asked to update only once.
    EXPECT_EQ(levelViewUpdates.size(), 1u);
}

TEST_F(BattlePass, TheEntryShowsTheWayToTheNextLevelOrTheRewardsWaiting)
{
    struct Case {
        const char* what;
        int notes;
        bool premium;
        int claimedUpTo; ///< the levels whose both rewards are claimed
        const char* picture;
        std::vector<std::string> texts;
    };
    // At 1500 notes levels 0 and 1 are reached, which leaves 500 of the 1000 notes towards level
    // 2. At 20000 there is no next level, and 23000 with the premium make three chests.
    const Case cases[] = {
        {"a new player", 0, false, -1, "passDialog/tx_claim.png", {"Pass rewards to claim!", "Free"}},
        {"on the way", 1500, false, 1, "passDialog/tx_di.png", {"Battle Pass", "500/1000", "2"}},
        {"all free claimed", 20000, false, 20, "passDialog/tx_di.png", {"Every level reached!", "MAX", "20"}},
        {"chests to open", 23000, true, 20, "passDialog/tx_claim.png", {"Pass rewards to claim!", "3"}},
    };
    for (const Case& each : cases) {
        standing(each.notes, each.premium);
        // Writes both flags of every level, so no case inherits claims from the one before. With
        // claimedUpTo at -1 every reward is still waiting.
        for (int level = 0; level <= lastLevel; ++level) {
            gameData().setPassRewardFree(level, level > each.claimedUpTo);
            gameData().setPassRewardPremium(level, level > each.claimedUpTo);
        }
        auto* entry = place(*runningScene(), make<PassEnterNode>(), {.at = windowCentre(), .name = "passNode"});
        game.wait(0.1);
        EXPECT_EQ(pictureOf(*entry->getChildByName("mBgBtn")), each.picture) << each.what;
        for (const std::string& text : each.texts)
            EXPECT_TRUE(game.shows(text)) << each.what << ": " << text;
        // Left in place, the old entry would still show its texts while the next case is checked.
        entry->removeFromParent();
        game.wait(0.1);
    }
}

} // namespace
} // namespace kestrune
