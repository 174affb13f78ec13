/*
 * Plays the game as a user would, tapping nodes by name, to check that progress survives a lost
 * save through the account, that the boards rank the player and that being offline costs nothing.
 * A test launches its installation one or more times with a lambda that gets a Driver; inside it
 * the helpers play songs and log in, and the game's singletons are read for the outcome. Launches
 * share the installation's folder and, for values to compare, a text file in a second folder. The
 * tests wait for the server time before they log in or open the boards.
 */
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
#include <fstream>

namespace kestrune {
namespace {

// A failed ASSERT in a helper like this one leaves only the helper; the calling test goes on.
void waitForServerTime(Driver& game)
{
    gameData().tryInitServerTime();
    ASSERT_TRUE(game.until([] { return gameData().getServerTime() > 0; }, 5));
}

/// From the account panel, through the host's card.
void logInWithFacebook(Driver& game)
{
    // openScreen answers with an error text, so an empty string means that the screen opened.
    ASSERT_EQ(openScreen(game, "LoginView"), "");
    ASSERT_TRUE(game.tap("btn_facebook"));
    ASSERT_TRUE(game.tap("btn_login"));
    ASSERT_TRUE(game.until("hostLoginAccept", 2));
    // The result of this tap goes unchecked, as the login state asserted below shows whether it
    // worked.
    game.tap("hostLoginAccept");
    game.wait(1);
    ASSERT_TRUE(LoginDelegate::getInstance()->getIsLoginGame());
}

/// Plays the song that is on screen to its result, and goes home past the result's pop-ups.
void playToTheEndAndGoHome(Driver& game)
{
    const AutoplayResult played = autoplay(game);
    EXPECT_EQ(played.error, "");
    EXPECT_TRUE(game.until("GameOverDialog", 10));
    game.wait(3); // the buttons slide in, and the notes chest may show what it holds
    // The pop-up does not come after every song, so it is closed only if it is there.
    if (game.find("EggReward")) game.tap("eggReward/guanbi.png");
    EXPECT_TRUE(game.tap("mBackHomeBtn"));
    EXPECT_TRUE(game.until("HomeScene", 10));
}

/// A first launch opens with the guide song; then the player picks a song of their own.
void playTheGuideSongAndAnother(Driver& game)
{
    EXPECT_TRUE(game.until("GameScene", 30));
    playToTheEndAndGoHome(game);
    // Song 1003 is the one whose best score Progress records, so this run has to play it.
    EXPECT_EQ(startSong(game, 1003), "");
    playToTheEndAndGoHome(game);
}

/// What an account must bring back.
struct Progress {
    // now() fills these members by position: swapping two of the ints would still compile, but mix
    // up their values.
    int coins = 0;
    int notes = 0;
    int weekNotes = 0;
    int monthNotes = 0;
    int bestScore = 0; ///< of song 1003
    std::string name;

    // Reads the singletons of the running game, so it belongs inside a launch.
    static Progress now()
    {
        const GameData& data = gameData();
        return {data.getGlodNum(),
                data.getNoteRank(),
                data.getNoteNumberWeek(),
                data.getNoteNumberMonth(),
                SongRecordManager::getInstance()->getRecord(1003)->getBestScore(),
                data.getUserName()};
    }
    /// Each launch runs in a process of its own: what one saw reaches the next through a file.
    void keepIn(const std::string& file) const
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game quits. The name has a line to itself because it may contain spaces.
        std::ofstream(file) << coins << ' ' << notes << ' ' << weekNotes << ' ' << monthNotes << ' ' << bestScore
                            << '\n'
                            << name << '\n';
    }
    // If the file cannot be opened, the defaults stay: zeros and an empty name, which then fail
    // the comparison with real progress.
    static Progress keptIn(const std::string& file)
    {
        Progress kept;
        std::ifstream in(file);
        in >> kept.coins >> kept.notes >> kept.weekNotes >> kept.monthNotes >> kept.bestScore >> std::ws;
        // The std::ws above has skipped the line break after the best score; without it getline
        // would stop there at once and give an empty name.
        std::getline(in, kept.name);
        return kept;
    }
    // Compares all six members, and also provides the != that EXPECT_NE needs.
    bool operator==(const Progress&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print both sides of a
    // failed comparison.
    friend void PrintTo(const Progress& p, std::ostream* out)
    {
        *out << "coins " << p.coins << ", notes " << p.notes << "/" << p.weekNotes << "/" << p.monthNotes << ", best "
             << p.bestScore << ", " << p.name;
    }
};

// Counts the entries that opening the save loads; it runs in the test itself, once the launch is
// over.
std::size_t savedRows(const std::string& folder)
{
    SaveFile file;
    SaveFile::Values values;
    file.open(folder + "/save.db", values);
    return values.size();
}

class Account : public testing::Test {
protected:
    // One installation serves all launches of a test, so saves carry over between them; GoogleTest
    // builds a new fixture for the next test.
    Installation app;
    TempFolder notes; ///< what one launch leaves for the next to compare
};

// Three launches: the first earns and uploads progress, the second starts without a save, restores
// it from the account and then deletes the account, and the third must look like a first launch.
TEST_F(Account, ProgressComesBackFromTheAccountAndGoesWithIt)
{
    const std::string kept = notes.path() + "/progress";
    app.launch([&](Driver& game) {
        playTheGuideSongAndAnother(game);
        waitForServerTime(game);
        // Read just before the login, so that the difference is the reward alone: 500 coins must
        // become 800.
        const int coins = gameData().getGlodNum();
        logInWithFacebook(game);
        EXPECT_EQ(gameData().getGlodNum(), coins + 300) << "the first Facebook login pays 300";
        ASSERT_TRUE(game.tap("btn_close"));
        // The login's own upload went before the reward: the quit dialog's carries it, and this.
        gameData().setUserName("Zoë");
        // Taken after the reward and the rename, and before the quit ends the process: exactly the
        // state that the last upload has to carry.
        Progress::now().keepIn(kept);
        game.back();
        ASSERT_TRUE(game.tap("yes"));
        EXPECT_TRUE(game.until([&] { return game.hasQuit(); }, 2)) << "the quit dialog uploads, then quits";
    });
    // The write-ahead log and its index go with the database, since SQLite could otherwise still
    // find data in them. remove() just returns false for a file that does not exist.
    for (const char* file : {"save.db", "save.db-wal", "save.db-shm"})
        std::filesystem::remove(app.folder.path() + "/" + file);

    app.launch([&](Driver& game) {
        const Progress earned = Progress::keptIn(kept);
        EXPECT_TRUE(game.until("GameScene", 30)) << "a first launch again";
        playToTheEndAndGoHome(game);
        waitForServerTime(game);
        // Shows that the progress differs before the login, so the equality after it can only come
        // from the account.
        EXPECT_NE(Progress::now(), earned);
        logInWithFacebook(game);
        EXPECT_EQ(Progress::now(), earned) << "and no second reward";

        ASSERT_TRUE(game.tap("btn_logout"));
        game.wait(1);
        EXPECT_FALSE(LoginDelegate::getInstance()->checkLogined());
        EXPECT_EQ(gameData().getGlodNum(), earned.coins) << "a logout keeps what is on the device";
        EXPECT_TRUE(game.find("btn_google")) << "back on the choice page";

        // The panel is still open, so the steps are repeated by hand: logInWithFacebook would open
        // a second panel on top.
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
    // Checked after the launch has returned, when the game no longer writes to the save.
    EXPECT_EQ(savedRows(app.folder.path()), 0u);
    app.launch([](Driver&) { EXPECT_TRUE(gameData().getIsFirstGame()); });
}

TEST_F(Account, TheBoardsPlaceThePlayerAndARenameTravels)
{
    app.launch([](Driver& game) {
        playTheGuideSongAndAnother(game);
        // On a new installation all notes were earned just now, so the total, the week and the
        // month must agree.
        const int played = gameData().getNoteRank();
        EXPECT_EQ(gameData().getNoteNumberWeek(), played);
        EXPECT_EQ(gameData().getNoteNumberMonth(), played);
        waitForServerTime(game);
        ASSERT_EQ(openScreen(game, "PkDialog"), "");
        ASSERT_TRUE(game.until("itemNode", 2));
        // The tabs are tapped by position, measured down from the top edge: with a height of 1280
        // and a getLiuHaiHeight() of 0, y is 1280 - 66 - 40 = 1174.
        const float tabsY = windowSize().height - 66 - gameData().getLiuHaiHeight() - 40;
        for (const auto& [x, board] : {std::pair(120.f, AllTimeBoard), {600, MonthBoard}, {360, WeekBoard}}) {
            game.tap(Vec2{x, tabsY});
            game.wait(0.5);
            EXPECT_EQ(LeaderboardData::getInstance()->getRankType(), board);
            const int place = LeaderboardData::getInstance()->getMyRank(board);
            EXPECT_GT(place, 0) << "two songs' notes beat the lowest rival of board " << board;
            EXPECT_TRUE(game.shows(std::to_string(place))) << board;
            EXPECT_TRUE(game.shows(std::to_string(played))) << board;
        }
        game.tap("leaderboard/ph_bianji.png");
        // size() counts bytes, so there is at least one backspace for each character: a name like
        // "Zoë" has 3 letters but gets 4 in UTF-8. The line break ends the input.
        game.type(std::string(gameData().getUserName().size(), '\b') + "Nova\n");
        EXPECT_EQ(gameData().getUserName(), "Nova");
        EXPECT_THAT(RuskavenClientLibrary::generateGameDataJSONString(), testing::HasSubstr("\"userName\":\"Nova\""));
        EXPECT_TRUE(gameData().getHasDataChanged());
    });
}

TEST_F(Account, WithoutNetworkEachEndsInItsMessageAndNothingIsLost)
{
    app.launch([](Driver& game) {
        EXPECT_TRUE(game.until("GameScene", 30));
        playToTheEndAndGoHome(game);
        waitForServerTime(game);
        const Progress earned = Progress::now();

        game.set("network=off");
        game.calls();
        ASSERT_EQ(openScreen(game, "LoginView"), "");
        ASSERT_TRUE(game.tap("btn_facebook"));
        ASSERT_TRUE(game.tap("btn_login"));
        game.wait(0.5);
        EXPECT_FALSE(LoginDelegate::getInstance()->checkLogined());
        // Both alerts must be among the host's calls, in whichever order; other calls may stand
        // beside them.
        EXPECT_THAT(hostCalls(game), testing::IsSupersetOf({"alert(" + getLocalString("code1") + ")",
                                                            "alert(" + getLocalString("login_fai") + ")"}));

        game.set("network=on");
        // The failed attempt leaves the panel on its login page, so btn_facebook is not needed
        // again.
        ASSERT_TRUE(game.tap("btn_login"));
        ASSERT_TRUE(game.until("hostLoginAccept", 2));
        game.tap("hostLoginAccept");
        game.wait(1);
        ASSERT_TRUE(LoginDelegate::getInstance()->getIsLoginGame());
        // A second baseline, with the reward in it, for the comparison at the end.
        const Progress loggedIn = Progress::now();
        EXPECT_EQ(loggedIn.coins, earned.coins + 300);

        game.set("network=off");
        game.calls();
        ASSERT_TRUE(game.tap("btn_logout"));
        game.wait(0.5);
        // Without the network a logout is refused, and the player stays logged in.
        EXPECT_TRUE(LoginDelegate::getInstance()->checkLogined());
        ASSERT_TRUE(game.tap("btn_delete"));
        game.wait(5.5);
        game.tap("deleteBtn");
        game.wait(0.5);
        EXPECT_FALSE(game.hasQuit());
        // One alert from the refused logout and one from the refused deletion.
        EXPECT_EQ(std::ranges::count(hostCalls(game), "alert(" + getLocalString("code1") + ")"), 2);

        ASSERT_TRUE(game.tap("CancelBtn"));
        ASSERT_EQ(openScreen(game, "PkDialog"), "");
        EXPECT_TRUE(game.find("noNetwork"));
        EXPECT_TRUE(game.shows(getLocalString("code1")));
        EXPECT_EQ(Progress::now(), loggedIn);
    });
}

TEST_F(Account, ThePanelOpensOverASongAndClosesWithEveryCopy)
{
    app.launch([](Driver& game) {
        ASSERT_TRUE(game.until("GameScene", 30));
        ASSERT_EQ(openScreen(game, "LoginView"), "");
        ASSERT_EQ(openScreen(game, "LoginView"), "");
        const std::vector<LoginView*> views = game.findAll<LoginView>();
        ASSERT_EQ(views.size(), 2u) << "each opening adds a panel";
        // Both panels hang in one shared container, itself a child of the game scene at depth
        // 6000.
        EXPECT_EQ(views[0]->getParent(), views[1]->getParent());
        EXPECT_EQ(views[0]->getParent()->getParent(), game.find("GameScene"));
        EXPECT_EQ(views[0]->getParent()->getDepth(), 6000);
        // A single tap has to remove both panels, as the next check finds none left.
        ASSERT_TRUE(game.tap("btn_close"));
        EXPECT_FALSE(game.find("LoginView"));
        EXPECT_EQ(autoplay(game).error, "") << "the song plays on";
    });
}

} // namespace
} // namespace kestrune
