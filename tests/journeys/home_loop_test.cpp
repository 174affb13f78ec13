#include "engine/widgets/edit_box.h"
#include "game/home/level_layer.h"
#include "game/play/game_scene.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"
#include "tests/support/song_rows.h"
#include "tools/drive/autoplay.h"

namespace kestrune {
namespace {

constexpr int coinDownload = 1005; // 300 coins, its music from the server
constexpr int midListSong = 1021;  // free, in the middle of the All list

struct PopUp {
    const char* dialog;
    const char* closeButton;
};

/// What the home and result screens open by themselves on a day with nothing bought, with their crosses.
constexpr PopUp popUps[] = {
    {"DailyChallengeDialog", "rank/close.png"},   {"DailySignDialog", "dailyReward/guanbi.png"},
    {"TurntableDialog", "dialog/zsgm_bt_3.png"},  {"EggReward", "eggReward/guanbi.png"},
    {"EvaluationDialog", "dialog/zsgm_bt_3.png"},
};

SongRecordModel& record(int id)
{
    return *SongRecordManager::getInstance()->getRecord(id);
}

/// The songs one launch after another, on a device where the first game was played.
class HomeJourney : public testing::Test {
protected:
    HomeJourney() { app.playedBefore(); }

    static void untilHome(Driver& game)
    {
        ASSERT_TRUE(game.until("HomeScene", 30));
        game.wait(3.5); // the event goods of the last song fly in first, then the list and the pop-up slide in
    }

    /// Closes what the home or result screen opened by itself, each by its cross or, without one, by a tap beside
    /// it, and what each opens as it closes. Returns their classes, in the order shown.
    static std::string closePopUps(Driver& game)
    {
        std::string closed;
        for (bool found = true; found;) {
            found = false;
            for (const auto& [dialog, closeButton] : popUps) {
                if (!game.find(dialog)) continue;
                const std::vector<Node*> nodes = game.findAll();
                const bool crossed = std::ranges::any_of(
                    nodes, [&](Node* node) { return pictureOf(*node) == closeButton && game.tap(node); });
                if (!crossed) game.tap(windowSize().at(0.03f, 0.5f));
                EXPECT_TRUE(game.untilGone(dialog)) << dialog;
                game.wait(0.5);
                closed += closed.empty() ? dialog : std::string(" ") + dialog;
                found = true;
            }
        }
        return closed;
    }

    static void selectTab(Driver& game, std::string_view tab)
    {
        ASSERT_TRUE(game.tap(tab));
        game.wait(0.5);
    }

    static const SongList& rows(const Driver& game) { return game.find<LevelLayer>()->getRows(); }

    /// Starts the song from its row, the list scrolled to it.
    static void startFromRow(Driver& game, int id)
    {
        SongSelectItem* row = scrollTo(game, id);
        ASSERT_NE(row, nullptr) << id;
        ASSERT_TRUE(tapPart(game, *row, "mPlayBtn"));
        ASSERT_TRUE(untilPlaying(game, 60)) << id;
    }

    /// Finds the song on the search page by its title and starts it from there, so that the list stays as it was.
    static void startFromSearch(Driver& game, int id)
    {
        ASSERT_TRUE(game.tap("set"));
        game.wait(0.5);
        ASSERT_TRUE(game.tap(game.find<EditBox>()));
        game.type(record(id).getTrueName().substr(0, 15));
        game.wait(0.5);
        SongSelectItem* row = rowInView(game, id);
        ASSERT_NE(row, nullptr) << id;
        ASSERT_TRUE(tapPart(game, *row, "mPlayBtn"));
        ASSERT_TRUE(untilPlaying(game, 60)) << id;
    }

    /// Plays the song to its result, and goes home from there. The week's event goods that the song caught fly
    /// into the event's entry at the top of the All tab, which takes the list there; unless they are kept, they are
    /// left out, so that the list comes back as the player left it.
    static void playAndGoHome(Driver& game, bool keepGoods = false)
    {
        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        EXPECT_EQ(played.missed, 0);
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        game.wait(3); // the buttons slide in
        closePopUps(game);
        if (!keepGoods) gameData().setNoteNumberDailyChallenge(0);
        ASSERT_TRUE(game.tap("mBackHomeBtn"));
        untilHome(game);
    }

    /// Of the lit stars that the row shows.
    static int litStars(Node& row)
    {
        int lit = 0;
        for (const Ref<Node>& child : row.getChildren()) {
            if (child->isShown() && pictureOf(*child) == "homeScene/sy_ic_7.png") ++lit;
            lit += litStars(*child);
        }
        return lit;
    }

    Installation app;
};

TEST_F(HomeJourney, TheSecondHotSongPlayedWhileTheListIsAtItsBottomIsInViewOnTheWayBack)
{
    app.launch([](Driver& game) {
        untilHome(game);
        EXPECT_EQ(closePopUps(game), "DailySignDialog TurntableDialog");
        selectTab(game, "mHotTab");
        for (int drag = 0; drag < 10; ++drag)
            game.drag({360, 300}, {360, 900}, 0.2);
        game.wait(1);
        const int second = rows(game).at(1)->getID();
        ASSERT_EQ(rowInView(game, second), nullptr);

        startFromSearch(game, second);
        playAndGoHome(game);
        EXPECT_EQ(game.find("mHotTab")->getOpacity(), 255); // the selected tab
        EXPECT_EQ(gameData().getHomeListViewType(), 4);
        EXPECT_NE(rowInView(game, second), nullptr);
        EXPECT_EQ(gameData().getNeedMoveToSongId(), GameData::noSong);
    });
}

TEST_F(HomeJourney, AMidListSongIsInViewAfterEachTimeItIsPlayedAndNoPopUpComesTwiceADay)
{
    app.launch([](Driver& game) {
        untilHome(game);
        std::vector<std::string> shown{closePopUps(game)};
        selectTab(game, "mAllTab");
        ASSERT_EQ(rowInView(game, midListSong), nullptr);
        startFromSearch(game, midListSong);
        for (int visit = 2; visit <= 3; ++visit) {
            playAndGoHome(game);
            EXPECT_NE(rowInView(game, midListSong), nullptr) << visit;
            shown.push_back(closePopUps(game));
            if (visit < 3) startFromRow(game, midListSong);
        }
        EXPECT_THAT(
            shown, testing::ElementsAre("DailySignDialog TurntableDialog", "DailyChallengeDialog", "EvaluationDialog"));
    });
}

TEST_F(HomeJourney, TheFirstFinishedSongOfADayBringsTheDailyChallengeBeforeAnythingElse)
{
    app.withStore([](KeyValueStore& saved) { saved.setBool("save_game_FirstGame", true); });
    app.launch([](Driver& game) { // the guide song comes first, before any pop-up
        ASSERT_TRUE(untilPlaying(game, 60));
        playAndGoHome(game, true);
        EXPECT_EQ(closePopUps(game), "DailyChallengeDialog");
        startFromRow(game, midListSong);
        playAndGoHome(game, true);
        EXPECT_EQ(closePopUps(game), "DailySignDialog TurntableDialog");
    });
    app.options.now += 24 * 60 * 60;
    app.launch([](Driver& game) {
        untilHome(game);
        EXPECT_EQ(closePopUps(game), "DailySignDialog TurntableDialog"); // no song finished yet in this run
        startFromRow(game, midListSong);
        playAndGoHome(game, true);
        EXPECT_EQ(closePopUps(game), "DailyChallengeDialog");
    });
}

TEST_F(HomeJourney, ACoinSongBoughtFromItsRowAfterARelaunchDownloadsPlaysAndComesBackUnlockedWithItsStars)
{
    app.launch([](Driver& game) {
        untilHome(game);
        EXPECT_EQ(closePopUps(game), "DailySignDialog TurntableDialog");
        gameData().setGlodNum(300, "test");
    });
    app.launch([](Driver& game) {
        untilHome(game);
        EXPECT_EQ(closePopUps(game), "EggReward"); // the others were shown today
        SongSelectItem* row = scrollTo(game, coinDownload);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(litStars(*row), 0);
        ASSERT_TRUE(gameData().IsNeedDownLoad(coinDownload, false));
        ASSERT_TRUE(tapPart(game, *row, "mPlayBtn"));
        EXPECT_EQ(gameData().getGlodNum(), 0);
        ASSERT_TRUE(untilPlaying(game, 60));
        playAndGoHome(game);

        // Home comes back scrolled to the song, below the prize wheel's row.
        closePopUps(game);
        row = rowInView(game, coinDownload);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(litStars(*row), 3);
        EXPECT_FALSE(part(*row, "mPriceTxt")->isShown());
        EXPECT_EQ(gameData().getNeedMoveToSongId(), GameData::noSong);
    });
    app.launch([](Driver& game) {
        untilHome(game);
        const SongRecordModel& song = record(coinDownload);
        EXPECT_TRUE(song.getIsUnLock());
        EXPECT_EQ(song.getCurStarCount(), 3);
        EXPECT_FALSE(gameData().IsNeedDownLoad(coinDownload, false));
        EXPECT_GT(gameData().getGlodNum(), 0); // the result's coins
    });
}

} // namespace
} // namespace kestrune
