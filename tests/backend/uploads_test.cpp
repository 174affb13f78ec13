/*
 * Sends uploads and leaderboard requests to the driver's host and checks what is sent, which
 * callback runs and whether the mark for changed data is cleared. upload() returns the save calls
 * that the host received, while `outcomes` adds up the callbacks over a whole test. An upload goes
 * out only once the server time is set, and its answer comes with a later frame, which leaves room
 * to change the data in between.
 */
#include "game/backend/ruskaven_client_library.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"

namespace kestrune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Uploads : public testing::Test {
protected:
    /// Runs the upload and the frame that answers it; tells what the host was sent.
    std::vector<std::string> upload()
    {
        game.calls();
        RuskavenClientLibrary::getInstance()->uploadAllGameData([this] { outcomes.push_back("success"); },
                                                                [this] { outcomes.push_back("failure"); });
        game.frame();
        std::vector<std::string> sent;
        // The host may receive other calls in the same frame, so only the saves are kept.
        for (const std::string& call : hostCalls(game))
            if (call.starts_with("saveRusKavenPlayerInfo")) sent.push_back(call);
        return sent;
    }

    static void markChanged()
    {
        gameData().setGlodNum(5, "free");
        // A failed assertion leaves this helper but not the test that called it, which would go on
        // without the mark.
        ASSERT_TRUE(gameData().getHasDataChanged());
    }

    Driver game{{.emptyScene = true}};
    std::vector<std::string> outcomes;
};

TEST_F(Uploads, TheGateRefusesWithoutTheTimeOrFromAnImplausiblePlayerAndCarriesOn)
{
    GameData& data = gameData();
    markChanged();
    EXPECT_THAT(upload(), IsEmpty()) << "the server time is unknown";
    data.setServerTime(static_cast<int>(defaultDriverTime));
    data.setNoteRank(2'000'000, false);
    EXPECT_THAT(upload(), IsEmpty()) << "the notes grew too fast";
    EXPECT_TRUE(data.getIsCheater());
    data.setNoteRank(-2'000'000, false);
    EXPECT_THAT(upload(), IsEmpty()) << "a flagged player stays flagged";
    // A refused upload still runs the success callback, so the caller is not held up. The mark
    // stays, so the data still counts as unsent.
    EXPECT_THAT(outcomes, ElementsAre("success", "success", "success"));
    EXPECT_TRUE(data.getHasDataChanged());
}

TEST_F(Uploads, AConfirmedUploadClearsTheMarkUnlessTheDataChangedMeanwhile)
{
    GameData& data = gameData();
    data.setServerTime(static_cast<int>(defaultDriverTime));
    markChanged();
    EXPECT_THAT(upload(), ElementsAre(StartsWith("saveRusKavenPlayerInfo({\"accounts\":[]")));
    EXPECT_FALSE(data.getHasDataChanged());

    markChanged();
    // Called directly because upload() would run the frame at once, and the diamond below has to
    // change between the request and its answer.
    RuskavenClientLibrary::getInstance()->uploadAllGameData([this] { outcomes.push_back("success"); }, {});
    data.setDiamondNum(1, "free"); // before the answer
    game.frame();
    // The answer confirms a document made before the diamond changed, so it must not clear the
    // mark.
    EXPECT_TRUE(data.getHasDataChanged()) << "the diamond is not with the backend yet";
    EXPECT_THAT(outcomes, ElementsAre("success", "success"));
}

TEST_F(Uploads, AFailedUploadKeepsTheMarkAndRunsItsFailure)
{
    gameData().setServerTime(static_cast<int>(defaultDriverTime));
    markChanged();
    game.set("network=off");
    // The save does reach the host, and the failure comes with its answer. That sets it apart from
    // a refusal by the gate, which sends nothing and reports success.
    EXPECT_THAT(upload(), testing::SizeIs(1));
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_TRUE(gameData().getHasDataChanged());
}

TEST_F(Uploads, OnlyTheLatestRequestOfAKindIsAnswered)
{
    RuskavenClientLibrary& client = *RuskavenClientLibrary::getInstance();
    std::vector<std::string> replies;
    // Both requests are made before a frame can answer either, and there is one place for a
    // handler, so the second replaces the first. The week's answer then uses up the month's
    // handler, and the month's own answer finds none, which leaves a single reply.
    client.getLeaderboard("weekranknew", "", [&](const ReplyText& board, const ReplyText&) {
        replies.push_back("first " + board.value_or("null"));
    });
    client.getLeaderboard("monthranknew", "", [&](const ReplyText& board, const ReplyText&) {
        replies.push_back("second " + board.value_or("null"));
    });
    game.wait(0.1);
    EXPECT_THAT(replies, ElementsAre("second weekranknew")) << "the week's answer finds the month's handler";

    client.getLeaderboard("totalrank", "", [&](const ReplyText&, const ReplyText&) { replies.push_back("dropped"); });
    // Takes the handler away while its answer is still due, so "dropped" must not appear in the
    // list below.
    client.cleanGetLeaderboardCallback();
    game.wait(0.1);
    client.getLeaderboard("nosuchboard", "", [&](const ReplyText& board, const ReplyText& json) {
        // Tells "nulls" only when both the board and its text are without a value.
        replies.push_back(board || json ? "text" : "nulls");
    });
    game.wait(0.1);
    EXPECT_THAT(replies, ElementsAre("second weekranknew", "nulls"));
}

} // namespace
} // namespace kestrune
