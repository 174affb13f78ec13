/*
 * Checks how the springtime event is kept on the device: which activity is current, how its goods
 * are counted, how its rank reward is settled, and how a board from the backend is merged and
 * shown. A test sets the server's clock, hands over the activity list, then drives the managers or
 * the rank page with JSON in the backend's form. Results are read from the managers, the saved
 * keys and the scene. The last test needs none of this and calls the merge alone.
 */
#include "engine/graphics/sprite.h"
#include "engine/io/store.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/events/activity_manager.h"
#include "game/events/activity_reward_dialog.h"
#include "game/events/event_keys.h"
#include "game/events/springtime_manager.h"
#include "game/events/springtime_rank_dialog.h"
#include "game/settings/country_dialog.h"
#include "game/settings/profile_dialog.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/flags.h"
#include "game/ui/my_sprite.h"
#include "tests/events/activity_json.h"
#include "tests/support/journey.h"

#include <fmt/format.h>

#include <cmath>

namespace kestrune {
namespace {

constexpr int weekStart = 1'000'000;
// The last second of the week, 1604799. Neither bound belongs to the open time: goods count only
// strictly between them.
constexpr int weekEnd = weekStart + 7 * 86400 - 1;
constexpr char me[] = "77";

// Builds a JSON list in the order given. Doubled braces are literal ones in a format string, and
// the ids go in unescaped, so they must hold no quotes or backslashes.
std::string board(const std::vector<std::pair<std::string, int>>& lines)
{
    std::vector<std::string> items;
    for (const auto& [uid, score] : lines)
        items.push_back(fmt::format(R"({{"userId":"{}","score":{},"username":"n{}"}})", uid, score, uid));
    return fmt::format("[{}]", fmt::join(items, ","));
}

/// One device with the events' managers and no game around them.
class EventState : public testing::Test {
protected:
    // The player's id tells which line of a board is the player's own, so it is set before any
    // board comes.
    EventState() { RuskavenClientLibrary::getInstance()->setRusKavenPlayerID(std::string(me)); }

    /// The server's clock, then the backend's list.
    void arrive(int now, const std::vector<std::string>& activities)
    {
        // The clock goes first because the list is judged against it: the same activity may be
        // running or over.
        gameData().onGetServerTime(now);
        ActivityManager::getInstance()->onGetActivityInfo(listJson(activities));
    }

    // Adds the page and fills it at once. The reference is good only while the page stays on the
    // scene.
    SpringtimeRankDialog& openPage()
    {
        auto* page = addToScene(make<SpringtimeRankDialog>(), 999);
        page->initView();
        return *page;
    }

    static int current() { return ActivityManager::getInstance()->getAcitivtyId(); }
    // Counts from 1; 0 stands for no place.
    static int place() { return ActivityManager::getInstance()->getRankNum(current()); }

    Driver game{{.emptyScene = true}};
    // Declared after the driver, so both references are bound once it stands.
    ActivityManager& activities = *ActivityManager::getInstance();
    SpringtimeManager& event = *SpringtimeManager::getInstance();
};

TEST_F(EventState, AnActivityInItsFirstSecondKeepsItsRankReward)
{
    arrive(weekStart, {activityJson(5, weekStart, weekEnd)});
    EXPECT_EQ(current(), 5);
    EXPECT_FALSE(event.checkOpenCollectGoods()); // "open" is strict
    // Not open yet must not be taken for over: an activity that ended without goods has this flag
    // set, which here would cost the player the reward.
    EXPECT_FALSE(activities.getReceiveRankReward(5));
    EXPECT_FALSE(store().getBool("mReceiveRankReward_5"));
}

TEST_F(EventState, AnEndedActivityWithoutGoodsGivesWayToTheRunningOne)
{
    arrive(weekStart + 10, {activityJson(4, weekStart - 700'000, weekStart - 1), activityJson(5, weekStart, weekEnd)});
    EXPECT_EQ(current(), 5);
    // Nothing was collected in activity 4, so its rank reward is marked as settled at once and no
    // longer holds the activity in place.
    EXPECT_TRUE(store().getBool("mReceiveRankReward_4"));
    EXPECT_FALSE(store().getBool("mReceiveRankReward_5"));
    EXPECT_TRUE(event.checkOpenCollectGoods());
}

TEST_F(EventState, AnEndedActivityWithGoodsStaysUntilItsRankRewardIsTaken)
{
    // Saved before the list arrives, as a count left by an earlier run would be.
    store().setInt("mCollectGoods_4", 12);
    arrive(weekStart + 10, {activityJson(4, weekStart - 700'000, weekStart - 1), activityJson(5, weekStart, weekEnd)});
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(event.getCollectGoods(), 12);
    EXPECT_TRUE(gameData().getVisibelSpringtime());
    // Activity 5 was running all along, but only the settled reward lets the refresh move on to
    // it. It starts with its own count, not with the 12.
    activities.setReceiveRankReward(true, 4);
    activities.refreshActivityInfo();
    EXPECT_EQ(current(), 5);
    EXPECT_EQ(event.getCollectGoods(), 0);
}

TEST_F(EventState, IdsOutsideTheCacheAreSavedToo)
{
    // Each id is written, then read back through the manager and, for the ended state, through its
    // saved key. Id 1 is never written, so it must stay false.
    for (const int id : {-3, 0, 99, 100, 4000}) {
        activities.setActivityState(true, id);
        activities.setReceiveRankReward(true, id);
        EXPECT_TRUE(activities.getActivityState(id)) << id;
        EXPECT_TRUE(activities.getReceiveRankReward(id)) << id;
        EXPECT_TRUE(key::activityEnded.read(id)) << id;
    }
    EXPECT_FALSE(activities.getActivityState(1));
}

TEST_F(EventState, GoodsFromTheCloudSurviveTheNextCheck)
{
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd)});
    // The number after the underscore names the activity. 6 is not the current one, so its 900
    // goods are ignored.
    CCStringItemRef other("goods_6", "900");
    notify(notice::updateOtherData, &other);
    EXPECT_EQ(event.getCollectGoods(), 0);
    CCStringItemRef restored("goods_5", "800");
    notify(notice::updateOtherData, &restored);
    // A commit takes back a large jump from the accepted count. Restoring must therefore move the
    // accepted count too: 800 less 800 leaves nothing added.
    event.commitGoods();
    EXPECT_EQ(event.getCollectGoods(), 800);
    EXPECT_EQ(event.getOldCollectGoods(), 800);
    EXPECT_EQ(event.getAddCollectGoods(), 0);
}

TEST_F(EventState, SongsAddGoodsOnlyWhileOpenAndAJumpIsTakenBack)
{
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd)});
    event.addSongGoods(30);
    EXPECT_EQ(event.getCollectGoods(), 30);
    EXPECT_EQ(event.getAddCollectGoods(), 30);
    // The 30 goods were added but not committed, so the accepted count is still 0. The jump to 531
    // is refused as a whole, and the 30 go with it.
    event.setCollectGoods(531);
    event.commitGoods();
    EXPECT_EQ(event.getCollectGoods(), 0);
    EXPECT_EQ(event.getAddCollectGoods(), 0);

    gameData().onGetServerTime(weekEnd);
    event.addSongGoods(30);
    EXPECT_EQ(event.getCollectGoods(), 0);
    EXPECT_TRUE(activities.getActivityState(5)); // its end is not open
}

TEST_F(EventState, AProgressClaimIsSavedUnderTheTagAsItStands)
{
    // The percent signs would be changed if the tag were ever used as a printf format. fmt
    // replaces only braces, so the expected key below holds the tag as it is.
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd, "50%_%s%n")});
    event.setCollectGoods(1000);
    ASSERT_GT(event.getRewardCount(), 0);
    // The key ends in the reward's own index, while getReward takes its position in the list.
    const int index = event.getReward(0)->getIndex();
    // Opening the dialog is the claim: the results are checked with no tap or frame in between.
    addToScene(make<ActivityRewardDialog>(), 1000)->initView(rewardSource::eventProgress, 0);
    EXPECT_TRUE(store().getBool(fmt::format("50%_%s%n_{}", index)));
    EXPECT_TRUE(event.getReward(0)->getIsReward());
    EXPECT_EQ(event.getReceiveReward(), event.getReward(0)->getNumber());
}

TEST_F(EventState, AShorterBoardLeavesNoLineOfTheLongerOne)
{
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd)});
    event.setCollectGoods(50);
    SpringtimeRankDialog& page = openPage();
    // The board gives the player 60, the device 50. With 50 the line still stands between 80 and
    // 40, in third place.
    page.onGetLeaderboard("board5", board({{"a", 90}, {"b", 80}, {me, 60}, {"c", 40}, {"d", 30}}));
    EXPECT_EQ(place(), 3);
    EXPECT_EQ(activities.getRankFromIndex(2, 5).score, 50); // the device's count
    // The player is not on this board and 50 does not beat its last line, so nothing is merged in.
    // The third line must then be blank, not left from the five before.
    page.onGetLeaderboard("board5", board({{"a", 90}, {"b", 80}}));
    EXPECT_EQ(place(), 0);
    EXPECT_EQ(activities.getRankFromIndex(2, 5).userId, "");
    EXPECT_EQ(activities.getRankHundred(5), 80);
}

TEST_F(EventState, AHostileBoardShowsOnlyItsGoodLines)
{
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd)});
    SpringtimeRankDialog& page = openPage();
    // This is valid JSON but no list, so the page treats it like a failed request.
    page.onGetLeaderboard("board5", "{}");
    EXPECT_TRUE(game.find("noNetwork"));
    EXPECT_FALSE(event.getIsGetRankList());
    // The first three entries are no objects and are dropped, so index 0 is the line with the
    // numeric userId. Lines keep the order in which they were sent.
    page.onGetLeaderboard("board5", R"([1, "x", null, {"userId":5,"score":"9"}, {"userId":"a"},
        {"userId":"b","score":7,"avatarData":"x_y"}, {"userId":"c","score":1e30}])");
    EXPECT_EQ(activities.getRankFromIndex(0, 5).score, 0);    // a score that is no integer is none
    EXPECT_EQ(activities.getRankFromIndex(2, 5).userId, "b"); // after two lines without a score
    EXPECT_EQ(activities.getRankFromIndex(2, 5).profileID, 0);
    game.wait(0.5);
    EXPECT_TRUE(game.find("mRankScrollView"));
}

TEST_F(EventState, AnotherPlayersLooksAreDrawnSafely)
{
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd)});
    SpringtimeRankDialog& page = openPage();
    // Another player's fields arrive as they were sent, so the row must cope with a country that
    // reads like a path.
    const ActivityRankItemInfo stranger{.index = 4,
                                        .userId = "x",
                                        .score = 3,
                                        .country = "../../../etc/passwd",
                                        .name = "A name of twelve",
                                        .bannerID = 987654};
    Node& row = *page.onRankSp(stranger);
    bool flagSeen = false;
    for (const auto& child : row.getChildren()) {
        // A scale divided by the size of a picture that has none would be infinite or NaN.
        EXPECT_TRUE(std::isfinite(child->getScaleX()) && std::isfinite(child->getScaleY()));
        if (auto* sprite = dynamic_cast<Sprite*>(child.get()))
            flagSeen |= sprite->getPicture() == flagPath(stranger.country);
    }
    EXPECT_TRUE(flagSeen);
    EXPECT_EQ(flagPath(stranger.country).find(".."), std::string::npos);
    row.removeFromParent();
}

TEST_F(EventState, TheOwnPanelOpensTheProfileEditorAndTheCountryPicker)
{
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd)});
    event.setIsFirstOpenRankList(false); // no guide over the page
    openPage();
    game.wait(0.5);
    const Node* panel = game.find("myRankNode");
    ASSERT_TRUE(panel);
    // Taps the first button with this picture that hangs under the player's own panel. Walking up
    // the parents keeps out equal pictures elsewhere on the page; false means that none was found.
    const auto tapOwn = [&](const std::string& picture) {
        for (MySprite* button : game.findAll<MySprite>())
            for (const Node* up = button; up; up = up->getParent())
                if (up == panel && button->getPicture() == picture) return game.tap(button);
        return false;
    };
    ASSERT_TRUE(tapOwn(gameData().getBannerIDIcon(GameData::playersChoice)));
    game.wait(0.5);
    ASSERT_TRUE(game.find<ProfileDialog>());
    // Removed before the flag is tapped, so that it does not lie over the panel.
    game.find<ProfileDialog>()->removeFromParent();
    ASSERT_TRUE(tapOwn(flagPath(gameData().getCountryID())));
    game.wait(0.5);
    EXPECT_TRUE(game.find<CountryDialog>());
}

TEST_F(EventState, TheRankRewardIsOfferedOnceAfterTheEnd)
{
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd)});
    // Goods are added only while the event is open, so this comes before the clock moves past the
    // end.
    event.addSongGoods(55);
    gameData().onGetServerTime(weekEnd + 1);
    SpringtimeRankDialog& page = openPage();
    const int coins = gameData().getGlodNum();
    page.onGetLeaderboard("board5", board({{"a", 90}, {"b", 80}, {"c", 10}}));
    EXPECT_EQ(place(), 3);
    EXPECT_TRUE(activities.getReceiveRankReward(5));
    // Rank rewards are listed from 0, so third place takes entry 2. The 55 goods stand between 80
    // and 10.
    EXPECT_EQ(gameData().getGlodNum(), coins + event.getRankReward(2)->getRewardGold());
    // The same board comes again, as after a refresh: the flag set by the first one keeps the
    // coins as they are.
    page.onGetLeaderboard("board5", board({{"a", 90}, {"b", 80}, {"c", 10}}));
    EXPECT_EQ(gameData().getGlodNum(), coins + event.getRankReward(2)->getRewardGold());
}

TEST_F(EventState, WithoutAPlaceTheRankRewardIsGivenUp)
{
    arrive(weekStart + 10, {activityJson(5, weekStart, weekEnd)});
    event.addSongGoods(5);
    gameData().onGetServerTime(weekEnd + 1);
    int dots = 0;
    Subscriptions heard;
    heard.on(notice::updateTaskDot, [&dots] { ++dots; });
    const int coins = gameData().getGlodNum();
    // 5 goods do not beat the last line, so there is neither a place nor coins. The flag is saved
    // all the same, so the ended activity no longer waits for a reward.
    openPage().onGetLeaderboard("board5", board({{"a", 90}, {"b", 80}}));
    EXPECT_EQ(place(), 0);
    EXPECT_EQ(dots, 1);
    EXPECT_EQ(gameData().getGlodNum(), coins);
    EXPECT_TRUE(store().getBool("mReceiveRankReward_5"));
}

TEST(EventBoard, MergesThePlayerWithTheGoodsOfThisDevice)
{
    const auto line = [](std::string uid, int score) {
        RankItemInfo item;
        item.uid = std::move(uid);
        item.score = score;
        return item;
    };
    RankList full;
    // A hundred lines with scores from 1000 down to 901.
    for (int i = 0; i < 100; ++i)
        full.push_back(line(fmt::format("r{:03}", i), 1000 - i));
    struct Case {
        const char* what;
        RankList rows;
        int goods;
        std::optional<int> place; ///< from 1; none when nothing is merged
        int size;
    };
    // A player who is not on the board comes in only by beating its last line; an equal score or
    // an empty board merges nothing. At 950 the tie with r050 goes to "me", the smaller id, so 50
    // lines stay above and the hundredth drops out. At 50 goods "1z" sorts before "me", which
    // makes place 3.
    const Case cases[] = {
        {"beats the last of a full board", full, 950, 51, 100},
        {"equals the last of a full board", full, 901, std::nullopt, 100},
        {"below five better lines",
         {line("a", 9), line("b", 8), line("c", 7), line("d", 6), line("e", 5)},
         4,
         std::nullopt,
         5},
        {"an empty board", {}, 30, std::nullopt, 0},
        {"on it with fewer goods than here", {line("a", 1000), line("me", 900), line("b", 1100)}, 1200, 1, 3},
        {"a tie goes to the smaller id", {line("a", 70), line("me", 10), line("1z", 50)}, 50, 3, 3},
    };
    for (const Case& each : cases) {
        const std::optional<RankList> merged = mergeEventBoard(each.rows, line("me", each.goods));
        ASSERT_EQ(merged.has_value(), each.place.has_value()) << each.what;
        // Without a merge there is no list, so the size given in the case is not looked at.
        if (!merged) continue;
        EXPECT_EQ(std::ssize(*merged), each.size) << each.what;
        const auto mine = std::ranges::find(*merged, std::string("me"), &RankItemInfo::uid);
        ASSERT_NE(mine, merged->end()) << each.what;
        EXPECT_EQ(mine - merged->begin() + 1, *each.place) << each.what;
        // The device's count replaces the board's, as 1200 does the 900.
        EXPECT_EQ(mine->score, each.goods) << each.what;
    }
}

} // namespace
} // namespace kestrune
