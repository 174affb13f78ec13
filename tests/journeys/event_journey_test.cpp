#include "engine/io/store.h"
#include "game/events/activity_manager.h"
#include "game/events/springtime_manager.h"
#include "game/state/fair_play.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr int hour = 3600;
constexpr char eventEntry[] = "mActivityBtn_6";
constexpr char closePage[] = "ActivityImage/btn_close.png";

/// The desktop backend numbers each week's activity so.
int activityOfWeek(int week)
{
    return 1000 + week;
}

/// Taps the first of these buttons that is on the screen.
bool tapAny(Driver& game, std::initializer_list<const char*> buttons)
{
    return std::ranges::any_of(buttons, [&](const char* button) { return game.find(button) && game.tap(button); });
}

/// Closes what the home scene opens by itself, one after another, then scrolls its list to the top, where the side
/// entries are.
void reachSideEntries(Driver& game)
{
    constexpr const char* popUps[] = {"DailyChallengeDialog", "DailySignDialog", "NoteRaceDialog",
                                      "TurntableDialog",      "EggReward",       "TaskDialog",
                                      "EvaluationDialog",     "ExitDialog"};
    constexpr int quietSeconds = 4;
    for (int second = 0, quiet = 0; second < 60 && quiet < quietSeconds; ++second) {
        const bool open = std::ranges::any_of(popUps, [&](const char* name) { return game.find(name) != nullptr; });
        if (open && !game.tapText("Stay") &&
            !tapAny(game, {"mCloseBtn", "dialog/zsgm_bt_3.png", "eggReward/guanbi.png", "rank/close.png"}))
            game.back();
        quiet = open ? 0 : quiet + 1;
        game.wait(1);
    }
    for (int i = 0; i < 8; ++i)
        game.drag(windowSize().at(0.5f, 0.8f), windowSize().at(0.5f, 0.2f));
    game.wait(3); // the list comes to rest
}

/// Opens the event page from the song list, as a player does, and waits for its board.
void openEventPage(Driver& game)
{
    reachSideEntries(game);
    ASSERT_TRUE(game.tap(eventEntry));
    ASSERT_TRUE(game.until("SpringtimeRankDialog", 5));
    game.wait(1);
}

int coins()
{
    return gameData().getGlodNum();
}

class EventWeek : public testing::Test {
protected:
    EventWeek()
    {
        app.playedBefore();
        app.options.now = rankWeekStart(week) + 3 * 24 * hour;
    }

    const int week = rankWeekAt(static_cast<int>(defaultDriverTime));
    const std::string claimPrefix = fmt::format("Starlight{}_", week);
    Installation app;
};

TEST_F(EventWeek, GoodsOfASongPayProgressRewardsAndAfterTheEndTheRankRewardOnce)
{
    // Thursday: a song collects goods, which pay the first rewards of the track and put the player on the board.
    app.launch([&](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        EXPECT_EQ(ActivityManager::getInstance()->getAcitivtyId(), activityOfWeek(week));
        ASSERT_EQ(startSong(game, 1001), "");
        ASSERT_EQ(autoplay(game).error, "");
        ASSERT_TRUE(game.until("GameOverDialog", 10));
        const int goods = SpringtimeManager::getInstance()->getCollectGoods();
        EXPECT_GE(goods, SpringtimeManager::getInstance()->getReward(0)->getNumber());
        game.wait(3);
        ASSERT_TRUE(game.tap("mBackHomeBtn"));
        ASSERT_TRUE(game.until("HomeScene", 10));

        openEventPage(game);
        ASSERT_TRUE(game.find("mTipBgLayer")); // the guide, on the first visit
        game.tap(windowCentre());
        ASSERT_TRUE(game.until("mRankScrollView", 5));
        EXPECT_GT(ActivityManager::getInstance()->getRankNum(activityOfWeek(week)), 0);
        const int before = coins();
        ASSERT_TRUE(game.tap("claimBtn"));
        ASSERT_TRUE(game.until("ActivityRewardDialog", 2));
        game.wait(1);
        game.tap(windowSize().at(0.5f, 0.2f));
        EXPECT_TRUE(game.untilGone("ActivityRewardDialog", 2));
        EXPECT_GE(coins() + gameData().getDiamondNum(), before);
        EXPECT_TRUE(game.tap(closePage));
        EXPECT_TRUE(game.untilGone("SpringtimeRankDialog", 2));
    });
    int claimed = 0;
    app.withStore([&](KeyValueStore& saved) {
        for (int index = 1; index <= 9; ++index)
            claimed += saved.getBool(claimPrefix + std::to_string(index));
        EXPECT_GT(saved.getInt(fmt::format("mCollectGoods_{}", activityOfWeek(week))), 0);
    });
    EXPECT_EQ(claimed, 1);

    // Monday: the week has ended, and its page gives the rank reward of the player's place.
    app.options.now = rankWeekStart(week + 1) + 14 * hour;
    int afterReward = 0;
    app.launch([&](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        ActivityManager& activities = *ActivityManager::getInstance();
        EXPECT_EQ(activities.getAcitivtyId(), activityOfWeek(week)); // its rank reward is still to take
        EXPECT_TRUE(gameData().getSpringtimeReddot());
        const int before = coins();
        openEventPage(game);
        ASSERT_TRUE(game.until("ActivityRewardDialog", 5));
        const int place = activities.getRankNum(activityOfWeek(week));
        ASSERT_GE(place, 1);
        EXPECT_EQ(coins(), before + SpringtimeManager::getInstance()->getRankReward(place - 1)->getRewardGold());
        EXPECT_TRUE(activities.getReceiveRankReward(activityOfWeek(week)));
        game.wait(1);
        game.tap(windowSize().at(0.5f, 0.2f));
        EXPECT_TRUE(game.untilGone("ActivityRewardDialog", 2));
        EXPECT_TRUE(game.tap(closePage));
        EXPECT_TRUE(game.untilGone("SpringtimeRankDialog", 2));
        EXPECT_EQ(activities.getAcitivtyId(), activityOfWeek(week + 1)); // the new week's turn
        afterReward = coins();
    });

    // Tuesday: the reward is not given again, and the new week runs with goods of its own.
    app.options.now += 24 * hour;
    app.launch([&](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        EXPECT_EQ(ActivityManager::getInstance()->getAcitivtyId(), activityOfWeek(week + 1));
        EXPECT_EQ(SpringtimeManager::getInstance()->getCollectGoods(), 0);
        EXPECT_TRUE(ActivityManager::getInstance()->getReceiveRankReward(activityOfWeek(week)));
        openEventPage(game);
        game.tap(windowCentre()); // the new week's guide
        game.wait(2);
        EXPECT_FALSE(game.find("ActivityRewardDialog"));
        EXPECT_GE(coins(), afterReward);
    });
}

} // namespace
} // namespace kestrune
