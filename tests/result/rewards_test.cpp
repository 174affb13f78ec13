/*
 * Checks that rewards are paid once and in full, whether their animations finish or are cut short.
 * It covers the icons that fly into the balance, the bonus offered for a video, and the notes
 * chest. Most tests read the gain from the fixture after a wait or after leaving the scene, so a
 * payment that is lost and one that is made twice both show.
 */
#include "engine/graphics/texture.h"
#include "game/result/egg_reward.h"
#include "game/result/over_reward_node.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "tests/result/result_fixture.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using FlyIns = AfterASong;

TEST_F(FlyIns, PayAsTheLastIconLandsAndBlockTapsUntilThen)
{
    std::vector<int> heard;
    int clicks = 0;
    Subscriptions subscriptions;
    // The notice is recorded as a positive amount and the callback as the negated gain. The
    // sequence 70, -70 therefore shows that the notice comes first, that each comes once, and that
    // the coins are already in the balance when the callback runs.
    subscriptions.on<CCInt>(notice::goldUp, [&](CCInt& amount) { heard.push_back(amount.value); });
    // This sprite lies under the tapped point and counts clicks that get through. The count must
    // stay 0 while icons are in the air.
    addToScene(MySprite::createEmpty({200, 200}, [&] { ++clicks; }), 0);
    flyInCoins(70, {.onLanded = [&] { heard.push_back(-coinsGained()); }});
    // Without credit the icons fly for show, so the diamond balance must not move.
    flyInDiamonds(3, {.credit = false});
    game.tap(Vec2{10, 10});
    game.wait(1.1);
    EXPECT_EQ(coinsGained() + clicks, 0);

    game.wait(0.4);
    EXPECT_THAT(heard, ElementsAre(70, -70));
    EXPECT_EQ(game.find<CollectRewardDialog>(), nullptr);
    EXPECT_EQ(coinsGained(), 70);
    EXPECT_EQ(diamondsGained(), 0);
}

TEST_F(FlyIns, PayOnceWithoutCallingBackWhenTheSceneGoes)
{
    bool landed = false;
    flyInCoins(70, {.onLanded = [&] { landed = true; }});
    // These 500 coins must not be paid when the scene goes, while the 70 above and the 4 diamonds
    // below must be. The callback belongs to a landing, which never comes.
    flyInCoins(500, {.credit = false});
    CollectRewardDialog* withBar = CollectRewardDialog::create(LOTTERY_REWARD_TYPE::Diamond, 4, {});
    withBar->setNeedShowTopBar(true);
    addToScene(withBar, 1000);
    game.wait(0.5);
    leaveTheScene();
    EXPECT_EQ(coinsGained(), 70);
    EXPECT_EQ(diamondsGained(), 4);
    EXPECT_FALSE(landed);
}

class Bonus : public AfterASong {
protected:
    void offerAndTap(OverRewardKind kind)
    {
        OverRewardNode* bonus = addToScene(OverRewardNode::create(kind), 100);
        bonus->setPosition(windowCentre());
        // Both amounts are set for every kind, so a kind that paid the wrong currency would show
        // in the other balance.
        bonus->setRewarCoinCount(400);
        bonus->setRewarDemoind(5);
        game.tap(windowCentre());
    }
};

TEST_F(Bonus, TheGiftAndTheBoxPayOnlyForAWholeVideo)
{
    offerAndTap(OverRewardKind::Gift);
    ASSERT_TRUE(cancelVideo(game));
    game.wait(5);
    EXPECT_EQ(coinsGained(), 0);

    // A cancelled video pays nothing but leaves the bonus in place, so the same one can be tapped
    // again.
    game.tap(windowCentre());
    ASSERT_TRUE(watchVideoToEnd(game));
    EXPECT_TRUE(game.until([&] { return game.shows("+400"); }));
    ASSERT_TRUE(game.untilGone("mVideoMcSp", 4));
    EXPECT_EQ(game.find<OverRewardNode>(), nullptr);

    offerAndTap(OverRewardKind::Box);
    ASSERT_TRUE(watchVideoToEnd(game));
    game.wait(5);
    // The box adds its 5 diamonds and no coins: the 400 are still those of the gift.
    EXPECT_EQ(coinsGained(), 400);
    EXPECT_EQ(diamondsGained(), 5);
}

TEST_F(Bonus, TheWheelPaysWhatItStopsOnEvenIfItGoesMeanwhile)
{
    offerAndTap(OverRewardKind::Wheel);
    ASSERT_TRUE(watchVideoToEnd(game));
    ASSERT_TRUE(game.until("CollectRewardDialog", 15));
    const auto labels = game.find("mZhuanPanMoveNode")->getChildren();
    // The prize is read off the wheel itself: of its children, the label whose centre is highest.
    // Children that are no label count as height 0 and so lose to the labels.
    const std::string atTop = textOf(*std::ranges::max(labels, {}, [](const Ref<Node>& node) {
                                          return dynamic_cast<Label*>(node.get()) ? node->getWorldBox().centre().y : 0;
                                      }).get());
    game.find<OverRewardNode>()->removeFromParent();
    game.wait(3);
    // A prize is either coins or diamonds, so the sum of both gains is the number on the label.
    EXPECT_EQ(std::to_string(coinsGained() + diamondsGained()), atTop);
    EXPECT_EQ(game.find("mVideoMcSp"), nullptr);
}

TEST_F(Bonus, AWatchedVideoPaysWhenTheSceneGoesBeforeThePrizeShows)
{
    offerAndTap(OverRewardKind::Gift);
    ASSERT_TRUE(watchVideoToEnd(game));
    // The video has ended but no prize is shown yet; going now must still pay the 400 coins.
    leaveTheScene();
    EXPECT_EQ(coinsGained(), 400);
}

using Chest = AfterASong;

TEST_F(Chest, ATapInAnyCornerOpensItAndFurtherTapsLoseNothing)
{
    // Three chests cost 400 + 400 + 500 = 1300, so 100 notes are left at the end.
    data.setNoteNumber(1400);
    int finished = 0;
    for (const Vec2 corner : {windowSize().at(0.99f, 0.99f), Vec2{2, 2}, windowSize().at(0.01f, 0.99f)}) {
        const int before = coinsGained() + diamondsGained();
        addToScene(make<EggReward>(), 999)->setFinishCallback([&] { ++finished; });
        // Far more taps than opening needs: the surplus must neither skip the prize nor call the
        // finish callback a second time.
        for (int taps = 0; taps < 15; ++taps)
            game.tap(corner);
        game.wait(2);
        EXPECT_GT(coinsGained() + diamondsGained(), before);
    }
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(data.getNoteNumber(), 100);
    EXPECT_EQ(data.getNoteHistory(), 400 + 400 + 500);
    EXPECT_EQ(data.getNoteIndex(), 3);
}

TEST_F(Chest, LetsGoOfTheSheetOfEachKindOnceOpened)
{
    data.setNoteIndex(1);
    data.setNoteNumber(3000);
    using enum ChestKind;
    // Indexed by the value of the chest's kind. Two sheets are enough, as no big chest comes up
    // from index 1 to 4.
    const std::string sheets[] = {"eggReward/plist/fhj_baoxiang_dakai_tong0.png",
                                  "eggReward/plist/fhj_baoxiang_dakai_ying0.png"};
    // Small chests come back after a middle one and twice running, so a sheet that was let go must
    // also load again.
    for (const ChestKind kind : {Small, Middle, Small, Small}) {
        ASSERT_EQ(currentNotesChest().kind, kind);
        const std::string& sheet = sheets[static_cast<int>(kind)];
        addToScene(make<EggReward>(), 999);
        game.wait(0.5);
        EXPECT_TRUE(textures::isLoaded(sheet)) << "shown";
        for (int taps = 0; taps < 15; ++taps)
            game.tap(Vec2{2, 2});
        ASSERT_TRUE(game.untilGone("EggReward", 5)) << sheet;
        game.wait(0.1);
        EXPECT_FALSE(textures::isLoaded(sheet)) << "a chest opens once a day at most";
    }
}

TEST_F(Chest, OneNoteShortItShowsTheWayAndClosesOnATapOutside)
{
    // This chest costs 600 notes. The counter adds the 3400 spent before to the 599 in hand, 3999
    // of 4000, so it may not open.
    data.setNoteIndex(8);
    data.setNoteHistory(3400);
    data.setNoteNumber(599);
    addToScene(make<EggReward>(), 999);
    game.wait(0.5);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"3999", "/4000", "Play"}));
    game.tap(windowCentre());
    ASSERT_NE(game.find<EggReward>(), nullptr);
    game.tap(Vec2{5, 5});
    EXPECT_EQ(game.find<EggReward>(), nullptr);
    EXPECT_EQ(data.getNoteNumber(), 599);
}

} // namespace
} // namespace kestrune
