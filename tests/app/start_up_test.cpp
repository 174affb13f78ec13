#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/io/files.h"
#include "game/daily/turntable_dialog.h"
#include "game/home/level_layer.h"
#include "game/state/game_data.h"
#include "game/ui/dialog.h"
#include "tests/support/journey.h"

#include <functional>
#include <set>
#include <sstream>

namespace kestrune {
namespace {

/// The song list with one song marked as a download, so that its music must come from the content server.
std::string listWithDownload(const std::string& list, int songId)
{
    constexpr int idColumn = 1;
    constexpr int downloadColumn = 16;
    std::istringstream lines(list);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        if (line.ends_with(',')) fields.emplace_back();
        if (fields.size() > downloadColumn && fields[idColumn] == std::to_string(songId)) fields[downloadColumn] = "1";
        for (std::size_t i = 0; i < fields.size(); ++i)
            out += (i ? "," : "") + fields[i];
        out += '\n';
    }
    return out;
}

/// The pictures of the sprites shown at home, in the song list's rows or outside them and any pop-up.
std::set<std::string> picturesShownAtHome(const Driver& game, bool inTheList)
{
    std::set<std::string> shown;
    for (const Node* node : game.findAll()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite || !sprite->isShown() || !files::exists(sprite->getPicture())) continue;
        bool inList = false, inDialog = false;
        for (const Node* up = node; up; up = up->getParent()) {
            inList = inList || dynamic_cast<const LevelLayer*>(up);
            inDialog = inDialog || dynamic_cast<const Dialog*>(up);
        }
        if (inTheList ? inList : !inList && !inDialog) shown.insert(sprite->getPicture());
    }
    return shown;
}

/// Each launch runs in a process of its own: the first leaves what the second looks for in a file.
bool writeLines(const char* file, const std::set<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return files::write(files::writablePath() + file, text);
}

std::set<std::string> readLines(const char* file)
{
    std::set<std::string> lines;
    std::istringstream text(files::read(files::writablePath() + file).value_or(""));
    for (std::string line; std::getline(text, line);)
        lines.insert(line);
    return lines;
}

/// Steps the loading screen to the home: of `pictures`, those that `ready` did not hold for as its last step ended. A
/// frame steps the game; the scene asked for enters as the next one begins.
std::set<std::string> leftAsTheHomeComes(Driver& game, const std::set<std::string>& pictures,
                                         const std::function<bool(const std::string&)>& ready)
{
    std::set<std::string> left = pictures;
    for (int frame = 0; game.scene() == "SplashScene" && frame < 600; ++frame) {
        left = pictures;
        std::erase_if(left, ready);
        game.frame();
    }
    return left;
}

TEST(FirstLaunch, AGuideSongThatCannotBeDownloadedLeavesAWayHome)
{
    Installation app;
    app.launch([](Driver&) {
        const std::string list = files::read("data/song_list.csv").value_or("");
        ASSERT_FALSE(list.empty());
        files::createDirectory(files::writablePath() + "data");
        files::write(files::writablePath() + "data/song_list.csv", listWithDownload(list, gameData().getGuideSongId()));
    });
    app.options.settings = {"remote_songlist=true", "network=off"};
    app.launch([](Driver& game) {
        ASSERT_TRUE(gameData().getIsFirstGame());
        ASSERT_TRUE(game.until("DownLoadLayer", 10));
        ASSERT_TRUE(game.until([&] { return game.tap("loading/closeBtn.png"); }, 30)) << "the overlay offers no close";
        EXPECT_TRUE(game.until("HomeScene", 5));
        EXPECT_FALSE(game.find("GameScene"));
    });
}

TEST(Loading, TheRingMovesOnceForEachOfItsStepsAndTheHomeOpensAfterTheLast)
{
    Installation app;
    app.playedBefore();
    app.launch([](Driver& game) {
        std::vector<std::string> shown;
        while (game.scene() == "SplashScene" && shown.size() < 1000) {
            for (const std::string& text : game.texts())
                if (text.ends_with('%') && (shown.empty() || shown.back() != text)) shown.push_back(text);
            game.frame();
        }
        EXPECT_EQ(game.scene(), "HomeScene");
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[0], "0%");
        EXPECT_EQ(shown[1], "3%") << "100 / 39, rounded";
        EXPECT_EQ(shown.back(), "100%");
        EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 40u) << "0 % and one share for each of 39 steps";
    });
}

TEST(Loading, TheHomesFirstPopUpIsDecodedAheadAndTheWheelBeforeItFollows)
{
    const auto ahead = [](const char* picture) {
        return textures::isPreparing(picture) || textures::isLoaded(picture);
    };
    Installation app;
    app.playedBefore();
    app.launch([&](Driver& game) {
        bool beforeTheHome = false;
        for (int frame = 0; game.scene() == "SplashScene" && frame < 600; ++frame) {
            beforeTheHome = ahead("dailyReward/english.png") && ahead("dailyReward/sign/jl_ddi.png");
            game.frame();
        }
        EXPECT_TRUE(beforeTheHome);
        ASSERT_TRUE(game.until("DailySignDialog", 1));
        ASSERT_TRUE(TurntableDialog::isDue());
        EXPECT_TRUE(ahead("turntableDialog/bg.png") && ahead("turntableDialog/dot.png"));
        EXPECT_FALSE(game.find("TurntableDialog"));
    });
}

// A picture first asked for as the home is built is read in that frame, and decoded and uploaded in the next, which
// shows the home: the loading screen sets those of the home's bars decoding while it still shows.
TEST(Loading, ThePicturesOfTheHomesBarsAreDecodingBeforeTheHomeIsBuilt)
{
    Installation app;
    app.playedBefore();
    constexpr char shownFile[] = "home_pictures.txt";
    app.launch([&](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        game.frame();
        // The song list's rows are built with the list, and the pop-up due has its pictures prepared apart.
        ASSERT_TRUE(writeLines(shownFile, picturesShownAtHome(game, false)));
    });
    app.launch([&](Driver& game) {
        const std::set<std::string> shown = readLines(shownFile);
        ASSERT_GE(shown.size(), 10u);
        const std::set<std::string> notAhead = leftAsTheHomeComes(game, shown, [](const std::string& picture) {
            return textures::isPreparing(picture) || textures::isLoaded(picture);
        });
        EXPECT_EQ(game.scene(), "HomeScene");
        EXPECT_EQ(notAhead, std::set<std::string>{});
    });
}

// The loading screen's frames draw little. The home is built in the step of the last of them, which then draws the
// loading screen once more, so that the home's first frame, drawn whole, has only to draw it; its pop-up waits for it
// to be the running scene.
TEST(Loading, TheHomeIsBuiltInTheLoadingScreensLastFrameAndItsPopUpOpensOnIt)
{
    Installation app;
    app.playedBefore();
    constexpr char listFile[] = "list_pictures.txt";
    app.launch([&](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        ASSERT_TRUE(writeLines(listFile, picturesShownAtHome(game, true)));
        ASSERT_TRUE(game.until("DailySignDialog", 1));
        EXPECT_EQ(game.find("DailySignDialog")->getParent(), runningScene());
    });
    app.launch([&](Driver& game) {
        const std::set<std::string> list = readLines(listFile);
        ASSERT_GE(list.size(), 5u);
        const std::set<std::string> unread = leftAsTheHomeComes(game, list, textures::isLoaded);
        ASSERT_EQ(game.scene(), "HomeScene");
        EXPECT_EQ(unread, std::set<std::string>{}) << "read as the home entered, after the loading screen's last frame";
    });
}

} // namespace
} // namespace kestrune
