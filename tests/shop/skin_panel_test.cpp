/*
 * Checks the skin panel at two levels: the rules that choose its buttons from a skin's lock and
 * the player's VIP state, and the live panel with its taps. The panel tests set the balance or VIP
 * state, name a skin through a notice, tap a button, then read the result from the game data and
 * the skin's record. The order matters, as the panel must be on the scene before the notice is
 * sent.
 */
#include "game/shop/skin_show_node.h"
#include "game/shop/skin_show_rules.h"
#include "game/songs/skins.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"
#include "tests/support/journey.h"

namespace kestrune {
namespace {

// From the scene list: 6004 costs 30 diamonds, 6005 1500 coins, 6006 is an event's, 6007 is only given.
constexpr int diamondSkin = 6004;
constexpr int coinSkin = 6005;

TEST(SkinPanelRules, EachLockHasItsButtons)
{
    Driver game{{.emptyScene = true}};
    struct Case {
        int skin;
        bool vip;
        SkinAction action;
        SkinTryButton tryButton;
    };
    // The coin skin appears twice to show what VIP changes: the buy button becomes Use and the try
    // button goes. For the event skin 6006, VIP does not remove the need to try it.
    const Case cases[] = {
        {6001, false, SkinAction::Use, SkinTryButton::Hidden},
        {6003, false, SkinAction::UnlockByVideo, SkinTryButton::Hidden},
        {diamondSkin, false, SkinAction::BuyWithDiamonds, SkinTryButton::Video},
        {coinSkin, false, SkinAction::BuyWithCoins, SkinTryButton::Video},
        {coinSkin, true, SkinAction::Use, SkinTryButton::Hidden},
        {6006, true, SkinAction::Event, SkinTryButton::Video},
        {6007, false, SkinAction::Hidden, SkinTryButton::Hidden},
    };
    // A failure prints the skin and the VIP flag with no space between: 60051 is skin 6005 for a
    // VIP player.
    for (const auto& [skin, vip, action, tryButton] : cases) {
        const SceneRecordModel& record = *SkinRecordManager::getInstance()->getRecord(skin);
        EXPECT_EQ(skin_show_rules::actionButton(record, vip, false).action, action) << skin << vip;
        EXPECT_EQ(skin_show_rules::tryButton(record, vip, false), tryButton) << skin << vip;
    }
}

class SkinPanel : public testing::Test {
protected:
    void show(int skin)
    {
        // The panel has to exist first, because the notice is how it learns which skin to show.
        // The frame afterwards lets it catch up before a tap.
        showSkinPanel();
        notifyInt(notice::curSkinShowUpdate, skin);
        game.frame();
    }
    void showSkinPanel()
    {
        // Looks for a panel already there, so a second call does not stack another on top.
        if (!game.find("SkinShowNode")) addToScene(make<SkinShowNode>(), 10);
        game.frame();
    }

    Driver game{{.emptyScene = true}};
};

TEST_F(SkinPanel, DiamondsBuyASkinOnlyWhenThereAreEnough)
{
    int shortages = 0;
    Subscriptions watch;
    watch.on(notice::diamondCreate, [&] { ++shortages; });
    // One diamond short of the price of 30, so the refusal is tested right at its limit.
    gameData().updateDiamondNum(29, false);
    show(diamondSkin);
    ASSERT_TRUE(game.tap("mSkinShowBtn"));
    EXPECT_EQ(shortages, 1);
    EXPECT_EQ(gameData().getDiamondNum(), 29);
    EXPECT_FALSE(SkinRecordManager::getInstance()->getRecord(diamondSkin)->getIsUnLock());

    // The panel is not shown again: after the refusal it must still offer the same skin, now with
    // exactly enough.
    gameData().updateDiamondNum(30, false);
    ASSERT_TRUE(game.tap("mSkinShowBtn"));
    const SceneRecordModel& skin = *SkinRecordManager::getInstance()->getRecord(diamondSkin);
    EXPECT_EQ(gameData().getDiamondNum(), 0);
    EXPECT_TRUE(skin.getIsUnLock());
    // Buying also changes the lock type from diamonds to 0, the type of a free skin.
    EXPECT_EQ(skin.getIsUnLockType(), 0);
    EXPECT_EQ(gameData().getCurUseSceneSkinId(), diamondSkin);
    // The button's tag holds its action as a number, so its state can be read without relying on
    // the label.
    EXPECT_EQ(game.find("mSkinShowBtn")->getTag(), static_cast<int>(SkinAction::InUse));
}

TEST_F(SkinPanel, AVipPlayerUsesACoinSkinForNothing)
{
    gameData().setIsVip(true);
    // With no coins, an attempt to buy would fail, so the skin coming into use shows that no price
    // was asked.
    gameData().updateGlodNum(0, false);
    show(coinSkin);
    ASSERT_TRUE(game.tap("mSkinShowBtn"));
    EXPECT_EQ(gameData().getCurUseSceneSkinId(), coinSkin);
    EXPECT_EQ(gameData().getGlodNum(), 0);
}

TEST_F(SkinPanel, AVideoLendsASkinForOneSong)
{
    show(coinSkin);
    ASSERT_TRUE(game.tap("mSkinTryBtn"));
    // Polls for up to five seconds for the video's reward. The result is not checked here, since
    // the next line fails if it never came.
    game.until([] { return gameData().getCurUseSceneSkinId() == coinSkin; }, 5);
    EXPECT_EQ(gameData().getCurUseSceneSkinId(), coinSkin);
    EXPECT_EQ(SkinRecordManager::getInstance()->getRecord(coinSkin)->getTry(), 1);
    EXPECT_FALSE(SkinRecordManager::getInstance()->getRecord(coinSkin)->getIsUnLock());
}

} // namespace
} // namespace kestrune
