/*
 * Opens the reward pop-up in an otherwise empty scene and checks the saved balance and the notices
 * that follow. Each pop-up test subscribes before it opens the dialog, then taps and compares the
 * names collected in the order they came. The claim key is tested by itself, with no scene.
 */
#include "game/events/activity_reward_dialog.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "tests/support/journey.h"

namespace kestrune {
namespace {

class RewardPopUp : public testing::Test {
protected:
    void open(std::string_view source, int index)
    {
        auto* dialog = addToScene(make<ActivityRewardDialog>(), 1000);
        dialog->initView(source, index);
        game.wait(1);
    }

    Driver game{{.emptyScene = true}};
    /// What the event page and the song rows hear.
    std::vector<std::string> heard;
    Subscriptions subscriptions;
};

TEST(EventClaimKey, IsTheTagAsItStandsThenTheIndex)
{
    // Besides an absent tag, the cases include one full of percent signs, which a key built by a
    // printf-style format would alter.
    const std::pair<std::optional<std::string_view>, std::string_view> cases[] = {
        {std::nullopt, "25KidReward_3"}, {"", "_3"}, {"Spring25", "Spring25_3"}, {"50%_%s%n", "50%_%s%n_3"}};
    for (const auto& [tag, key] : cases)
        EXPECT_EQ(eventClaimKey(tag, 3), key) << tag.value_or("none");
}

TEST_F(RewardPopUp, CoinsAreCreditedAtOnceAndAnnouncedOnClosing)
{
    for (const char* name : {notice::addCoinState, notice::addDiamondState, notice::updateTaskDot})
        subscriptions.on(name, [this, name] { heard.push_back(name); });
    const int coins = gameData().getGlodNum();
    open(rewardSource::passCardCoins, 50);
    // Read before any tap, so the coins must be there while the dialog is still open.
    EXPECT_EQ(gameData().getGlodNum(), coins + 50);
    EXPECT_TRUE(game.shows("+50"));
    game.tap(Vec2{40, 40});
    EXPECT_EQ(game.find("ActivityRewardDialog"), nullptr);
    // ElementsAre fixes both order and number: addDiamondState is subscribed to as well, and
    // hearing it would fail the test.
    EXPECT_THAT(heard, testing::ElementsAre(notice::updateTaskDot, notice::addCoinState));
}

TEST_F(RewardPopUp, TheChallengeGivesNothingButAnHourFromTheTap)
{
    subscriptions.on(notice::dailyChallengeRewardTaken, [this] { heard.push_back("taken"); });
    const int coins = gameData().getGlodNum();
    open(rewardSource::dailyChallenge, 0);
    // These 100 seconds tell the tap from the opening: an hour counted from the opening would miss
    // the tolerance of one second below.
    game.skip(100);
    game.tap("closeBtn");
    EXPECT_EQ(gameData().getGlodNum(), coins);
    EXPECT_TRUE(gameData().getIsGetDailyChallengeRewardTime());
    EXPECT_NEAR(gameData().getDailyChallengeRewardTime(), deviceTime() + secondsPerHour, 1);
    EXPECT_THAT(heard, testing::ElementsAre("taken"));
}

} // namespace
} // namespace kestrune
