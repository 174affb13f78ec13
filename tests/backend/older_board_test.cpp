/*
 * Hands made-up responses to LevelLayer::onHttpRequestCompleted() and checks the leaderboard page
 * that follows. answer() puts up the progress overlay, delivers the response and lets the game run
 * on, after which a test looks at LeaderboardData, the RankDialog and the overlay. One test opens
 * the page through openScreen() instead and reads the rivals it finds there.
 */
#include "engine/net/http.h"
#include "game/backend/leaderboard_data.h"
#include "game/backend/rank_dialog.h"
#include "game/home/level_layer.h"
#include "game/state/game_data.h"
#include "game/ui/wait_overlays.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

// The scores 50, 90, 70 are out of order on purpose, so that a list sorted on arrival would differ
// from one kept as it was sent.
constexpr char threeLines[] = R"({"serverCode":1,"list":[)"
                              R"({"uid":"c","country":"FR","name":"Cleo","score":50,"type":0},)"
                              R"({"uid":"a","country":"JP","name":"Aki","score":90,"type":0},)"
                              R"({"uid":"b","country":"BR","name":"Bia","score":70,"type":0}]})";

class OlderBoard : public testing::Test {
protected:
    // The overlay has to be up before the response arrives, or the tests that look for its removal
    // would pass without anything being removed.
    void answer(const HttpResponse& response)
    {
        ProgressTouchDialog::show();
        LevelLayer::onHttpRequestCompleted(response);
        game.wait(0.5);
    }

    Driver game{{.emptyScene = true}};
};

TEST_F(OlderBoard, AListIsShownInTheOrderItCameWithTheRestEmpty)
{
    // A starting value far from the 1 expected below, so that a rank which the answer leaves alone
    // is noticed.
    gameData().setRankHundred(5000, AllTimeBoard);
    answer({.succeeded = true, .status = 200, .body = threeLines});

    // Slots 0 to 2 follow the list. Slots 3 and 99 lie past its three lines and still read back,
    // with an empty uid.
    const std::pair<int, const char*> filled[] = {{0, "c"}, {1, "a"}, {2, "b"}, {3, ""}, {99, ""}};
    for (const auto& [slot, uid] : filled)
        EXPECT_EQ(LeaderboardData::getInstance()->getRankFromIndex(slot, AllTimeBoard).uid, uid) << slot;
    EXPECT_EQ(LeaderboardData::getInstance()->getRankFromIndex(1, AllTimeBoard).country, "JP");
    EXPECT_EQ(gameData().getRankHundred(AllTimeBoard), 1);
    const RankDialog* page = game.find<RankDialog>();
    // Stops the test here, as the next line reads through the pointer.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDepth(), 999);
    EXPECT_EQ(game.find("dialog_progress"), nullptr);
}

TEST_F(OlderBoard, TheDriversPageCarriesTheBackendsRivals)
{
    // An empty text from openScreen() means that the page is open; with anything else the rows are
    // not worth reading.
    ASSERT_EQ(openScreen(game, "RankDialog"), "");
    // Every row that the page shows at first holds a rival, with a name, a flag and notes.
    for (int slot = 0; slot < 8; ++slot) {
        const RankItemInfo line = LeaderboardData::getInstance()->getRankFromIndex(slot, AllTimeBoard);
        EXPECT_FALSE(line.name.empty()) << slot;
        EXPECT_FALSE(line.country.empty()) << slot;
        EXPECT_GT(line.score, 0) << slot;
    }
}

TEST_F(OlderBoard, AnyOtherAnswerOpensNothingAndTakesTheOverlayAway)
{
    // In turn: no connection, a refusal with serverCode 0, a list without any serverCode, and a
    // body that is not JSON. Status 200 is therefore not enough to open the page.
    const HttpResponse failures[] = {
        {.succeeded = false, .status = 0},
        {.succeeded = true, .status = 200, .body = R"({"serverCode":0,"desc":"busy"})"},
        {.succeeded = true, .status = 200, .body = R"({"list":[]})"},
        {.succeeded = true, .status = 200, .body = "not json"},
    };
    for (const HttpResponse& response : failures) {
        answer(response);
        EXPECT_EQ(game.find<RankDialog>(), nullptr) << response.body;
        EXPECT_EQ(game.find("dialog_progress"), nullptr) << response.body;
    }
}

TEST_F(OlderBoard, ThePlayerRenamesThemselvesAndClosesThePage)
{
    gameData().setUserName("old");
    answer({.succeeded = true, .status = 200, .body = threeLines});
    ASSERT_TRUE(game.tap("leaderboard/ph_bianji.png"));
    // Three backspaces take away the three letters of "old", and the line break ends the entry.
    // With two the name would become "oNova".
    game.type("\b\b\bNova\n");
    EXPECT_EQ(gameData().getUserName(), "Nova");

    ASSERT_TRUE(game.tap("eggReward/guanbi.png"));
    // Waits for the page to go, since it need not vanish in the frame of the tap.
    EXPECT_TRUE(game.untilGone("RankDialog"));
}

} // namespace
} // namespace kestrune
