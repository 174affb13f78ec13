#include "engine/core/director.h"
#include "engine/io/save_file.h"
#include "game/backend/leaderboard_data.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/platform/login_delegate.h"
#include "game/platform/login_view.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/strings.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/screens.h"

#include <filesystem>

namespace kestrune {
namespace {

using testing::Contains;
using testing::IsEmpty;

void waitForServerTime(Driver& game)
{
    gameData().tryInitServerTime();
    ASSERT_TRUE(game.until([] { return gameData().getServerTime() > 0; }, 5));
}

/// From the account panel, through the host's card.
void logInWithFacebook(Driver& game)
{
    ASSERT_EQ(openScreen(game, "LoginView"), "");
    ASSERT_TRUE(game.tap("btn_facebook"));
    ASSERT_TRUE(game.tap("btn_login"));
    ASSERT_TRUE(game.until("hostLoginAccept", 2));
    game.tap("hostLoginAccept");
    game.wait(1);
    ASSERT_TRUE(LoginDelegate::getInstance()->getIsLoginGame());
}

/// What a played song leaves behind, until the play screen can play one here.
void playASong()
{
    GameData& data = gameData();
    data.setGlodNum(250, "song");
    data.setNoteRank(120, true);
    data.setNoteNumberWeek(120);
    data.setNoteNumberMonth(120);
    ASSERT_TRUE(SongRecordManager::getInstance()->saveBestScore(1003, 900));
    data.setUserName("Zoë");
}

std::size_t savedRows(const std::string& folder)
{
    SaveFile file;
    SaveFile::Values values;
    file.open(folder + "/save.db", values);
    return values.size();
}

class Account : public testing::Test {
protected:
    Account() { app.options.emptyScene = true; }

    Installation app;
};

TEST_F(Account, ProgressComesBackFromTheAccountAndGoesWithIt)
{
    app.launch([](Driver& game) {
        waitForServerTime(game);
        playASong();
        logInWithFacebook(game);
        EXPECT_EQ(gameData().getGlodNum(), 550) << "the first Facebook login pays 300";
        ASSERT_EQ(openScreen(game, "ExitDialog"), "");
        game.tap("yes");
        EXPECT_TRUE(game.until([&] { return game.hasQuit(); }, 2)) << "the quit dialog uploads, then quits";
    });
    for (const char* file : {"save.db", "save.db-wal", "save.db-shm"})
        std::filesystem::remove(app.folder.path() + "/" + file);

    app.launch([](Driver& game) {
        waitForServerTime(game);
        EXPECT_EQ(gameData().getGlodNum(), 0);
        logInWithFacebook(game);
        GameData& data = gameData();
        EXPECT_EQ(data.getGlodNum(), 550) << "and no second reward";
        EXPECT_EQ(data.getNoteRank(), 120);
        EXPECT_EQ(data.getUserName(), "Zoë");
        EXPECT_EQ(SongRecordManager::getInstance()->getRecord(1003)->getBestScore(), 900);

        ASSERT_TRUE(game.tap("btn_logout"));
        game.wait(1);
        EXPECT_FALSE(LoginDelegate::getInstance()->checkLogined());
        EXPECT_EQ(data.getGlodNum(), 550) << "a logout keeps what is on the device";
        EXPECT_TRUE(game.find("btn_google")) << "back on the choice page";

        ASSERT_TRUE(game.tap("btn_facebook"));
        ASSERT_TRUE(game.tap("btn_login"));
        ASSERT_TRUE(game.until("hostLoginAccept", 2));
        game.tap("hostLoginAccept");
        game.wait(1);
        ASSERT_TRUE(game.tap("btn_delete"));
        game.wait(5.5);
        game.tap("deleteBtn");
        EXPECT_TRUE(game.until([&] { return game.hasQuit(); }, 2));
    });
    EXPECT_EQ(savedRows(app.folder.path()), 0u);
    app.launch([](Driver&) { EXPECT_TRUE(gameData().getIsFirstGame()); });
}

TEST_F(Account, TheBoardsPlaceThePlayerAndARenameTravels)
{
    app.options.emptyScene = false;
    app.launch([](Driver& game) {
        waitForServerTime(game);
        playASong();
        gameData().setNoteRank(100, true); // past the lowest rival of all time
        ASSERT_EQ(openScreen(game, "PkDialog"), "");
        ASSERT_TRUE(game.until("itemNode", 2));
        const float tabsY = windowSize().height - 66 - gameData().getLiuHaiHeight() - 40;
        for (const auto& [x, board] : {std::pair(120.f, AllTimeBoard), {600, MonthBoard}, {360, WeekBoard}}) {
            game.tap(Vec2{x, tabsY});
            game.wait(0.5);
            EXPECT_EQ(LeaderboardData::getInstance()->getRankType(), board);
            const int place = LeaderboardData::getInstance()->getMyRank(board);
            EXPECT_GT(place, 0) << "the notes beat the lowest rival of board " << board;
            EXPECT_TRUE(game.shows(std::to_string(place))) << board;
        }
        game.tap("leaderboard/ph_bianji.png");
        game.type("\b\b\bNova\n");
        EXPECT_EQ(gameData().getUserName(), "Nova");
        EXPECT_THAT(RuskavenClientLibrary::generateGameDataJSONString(), testing::HasSubstr("\"userName\":\"Nova\""));
        EXPECT_TRUE(gameData().getHasDataChanged());
    });
}

TEST_F(Account, WithoutNetworkEachEndsInItsMessageAndNothingIsLost)
{
    app.options.emptyScene = false;
    app.launch([](Driver& game) {
        waitForServerTime(game);
        playASong();
        logInWithFacebook(game);
        game.set("network=off");
        game.calls();
        ASSERT_TRUE(game.tap("btn_logout"));
        game.wait(0.5);
        EXPECT_TRUE(LoginDelegate::getInstance()->checkLogined());
        ASSERT_TRUE(game.tap("btn_delete"));
        game.wait(5.5);
        game.tap("deleteBtn");
        game.wait(0.5);
        EXPECT_FALSE(game.hasQuit());
        EXPECT_EQ(std::ranges::count(hostCalls(game), "alert(" + getLocalString("code1") + ")"), 2);
        EXPECT_EQ(gameData().getGlodNum(), 550);

        ASSERT_TRUE(game.tap("CancelBtn"));
        ASSERT_EQ(openScreen(game, "PkDialog"), "");
        EXPECT_TRUE(game.find("noNetwork"));
        EXPECT_TRUE(game.shows(getLocalString("code1")));
        EXPECT_EQ(gameData().getNoteRank(), 120);
    });
}

TEST_F(Account, ThePanelOpensOverASongAndClosesWithEveryCopy)
{
    app.options.emptyScene = false;
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("GameScene", 30));
        ASSERT_EQ(openScreen(game, "LoginView"), "");
        ASSERT_EQ(openScreen(game, "LoginView"), "");
        const std::vector<LoginView*> views = game.findAll<LoginView>();
        ASSERT_EQ(views.size(), 2u) << "each opening adds a panel";
        EXPECT_EQ(views[0]->getParent(), views[1]->getParent());
        EXPECT_EQ(views[0]->getParent()->getParent(), game.find("GameScene"));
        EXPECT_EQ(views[0]->getParent()->getDepth(), 6000);
        ASSERT_TRUE(game.tap("btn_close"));
        EXPECT_FALSE(game.find("LoginView"));
        EXPECT_EQ(autoplay(game).error, "") << "the song plays on";
    });
}

} // namespace
} // namespace kestrune
