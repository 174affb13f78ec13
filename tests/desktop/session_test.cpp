/*
 * Plays short sessions of the game through a Driver and checks what the player is told, what
 * reaches the save file and how host calls and taps are handled. Tests about saving use an
 * Installation, whose folder outlasts each launch: they prepare or damage save.db, launch, and
 * then read the store back with withStore or launch again. The others drive a game directly with
 * an empty scene. Writes are committed as frames go by, so where a test calls frame, wait or tap
 * decides what is saved.
 */
#include "desktop/host/desktop_host.h"
#include "engine/core/director.h"
#include "engine/core/wall_clock.h"
#include "engine/io/files.h"
#include "engine/net/downloader.h"
#include "engine/net/network.h"
#include "tests/support/journey.h"
#include "tests/support/sql.h"

namespace kestrune {
namespace {

TEST(Session, AFramesWritesSurviveACrash)
{
    Installation app;
    app.options.emptyScene = true;
    app.launch([](Driver& game) {
        runningScene()->setTouchListener({.ended = [](const Touch&) { store().setInt("bought", 1); }});
        game.tap(Vec2{10, 10});
        // No frame ends between this write and _exit, which runs no destructors or exit handlers
        // that could still commit it. The write made by the tap had its frame and must be found.
        store().setInt("in the frame of the crash", 1);
        _exit(0);
    });
    app.withStore([](KeyValueStore& saved) {
        EXPECT_TRUE(saved.contains("bought"));
        EXPECT_FALSE(saved.contains("in the frame of the crash"));
    });
}

TEST(Session, ThePlayerIsToldOfADamagedSaveOnce)
{
    Installation app;
    // Bytes that are no SQLite database stand where the save belongs. The second launch below uses
    // the same folder and must find nothing left to report.
    files::write(app.folder / "save.db", std::string(5000, 'x'));
    app.launch([](Driver& game) {
        game.wait(8);
        EXPECT_TRUE(game.shows("was damaged"));
        EXPECT_TRUE(game.tap("hostDamagedSaveAccept"));
        EXPECT_FALSE(game.find("hostDamagedSave"));
    });
    app.launch([](Driver& game) { EXPECT_FALSE(game.find("hostDamagedSave")); });
}

TEST(Session, ThePlayerHearsOnceThatProgressCannotBeSavedAndAgainWhenItCan)
{
    Installation app;
    // A first launch creates the save file with its kv table, which the trigger needs to exist.
    app.launch([](Driver& game) { game.wait(1); });
    const std::string path = app.folder / "save.db";
    const auto refuse = [&] {
        // The trigger aborts inserts into kv, so writes fail while the file stays a readable
        // database.
        runSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, ''); END");
    };
    constexpr char refused[] = "The save file is damaged";
    refuse();
    app.launch([&](Driver& game) {
        store().setInt("bought", 1);
        game.frame();
        EXPECT_TRUE(game.shows(refused));
        game.wait(6);
        EXPECT_FALSE(game.shows(refused)) << "told once";

        // Nothing is set again after the trigger goes: the refused write must have been kept and
        // tried anew in the next frame.
        runSql(path, "DROP TRIGGER refuse");
        game.frame();
        EXPECT_TRUE(game.shows("saved again"));
        EXPECT_FALSE(game.shows(refused));

        refuse();
        store().setInt("bought", 2);
        game.frame();
        EXPECT_TRUE(game.shows(refused));
        EXPECT_TRUE(game.quit());
        EXPECT_TRUE(game.shows("will be lost"));
    });
    // The 1 was saved between the two refusals; the 2 was set under the second one and is lost on
    // quitting, as the player was warned.
    app.withStore([](KeyValueStore& saved) { EXPECT_EQ(saved.getInt("bought"), 1); });
}

TEST(Session, AnswersArriveAndTheWallClockRunsInTheBackground)
{
    Driver game({.now = 1000, .emptyScene = true});
    game.background();
    files::write(files::writablePath() + "source", "bytes");
    bool arrived = false;
    // A file URL lets the download run without a network; its answer has to arrive in one frame,
    // though the game is in the background.
    downloadFile({fileUrl(files::writablePath() + "source"), files::writablePath() + "copy"},
                 {.onSuccess = [&] { arrived = true; }});
    game.frame();
    EXPECT_TRUE(arrived);

    float played = 0;
    runningScene()->schedule("sum", 0, [&](float seconds) { played += seconds; });
    game.wait(5);
    game.skip(60);
    game.foreground();
    game.wait(1);
    // The wall clock counts the wait and the skip in the background too: 1000 + 5 + 60 + 1. The
    // scheduled sum gets just the last second, less one frame.
    EXPECT_EQ(nowSeconds(), 1066);
    EXPECT_NEAR(played, 1 - game.frameSeconds(), 1e-4);
}

TEST(Driver, KeepsOnlyTheLatestHostCalls)
{
    Driver game({.emptyScene = true});
    // Reading the calls empties the list, so those made while the game started do not count below.
    game.calls();
    constexpr std::size_t kept = desktop::DesktopHost::keptCalls, made = kept + 10;
    for (std::size_t call = 0; call < made; ++call)
        game.host().call({.className = "probe", .method = std::to_string(call)});
    const std::vector<HostCall> calls = game.calls();
    ASSERT_EQ(calls.size(), kept);
    // Ten calls more than are kept push out "0" to "9", so the oldest left is "10".
    EXPECT_EQ(calls.front().method, std::to_string(made - kept));
    EXPECT_EQ(calls.back().method, std::to_string(made - 1));
    EXPECT_TRUE(game.calls().empty());
}

TEST(Driver, ATapGoesToTheFrontMostTargetThatCanBeSeen)
{
    Driver game({.emptyScene = true});
    std::string tapped;
    // The targets share a name and do not overlap. The later of two siblings lies in front, but c
    // is hidden and d lies far off screen, which leaves b ahead of a.
    for (const auto& [label, x] : {std::pair{'a', 100}, {'b', 300}, {'c', 500}, {'d', 5000}}) {
        auto* node = make<Node>();
        node->setName("button");
        node->setContentSize({50, 50});
        node->setPosition({x, 100});
        node->setVisible(label != 'c');
        // The label is copied into the listener because the loop's own ends with each turn, while
        // the tap comes after the loop.
        node->setTouchListener(
            {.began = [node](const Touch& touch) { return node->containsWorldPoint(touch.location); },
             .ended = [&tapped, label = label](const Touch&) { tapped += label; }});
        runningScene()->addChild(node);
    }
    EXPECT_TRUE(game.tap("button"));
    EXPECT_EQ(tapped, "b");
}

} // namespace
} // namespace kestrune
