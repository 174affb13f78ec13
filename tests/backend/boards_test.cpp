/*
 * Feeds hand-written JSON replies straight to the leaderboard and reads its slots back. The
 * fixture gives the player the id "me" and a weekly count of 450, which the board weighs against
 * each reply; a test that needs another count sets it before taking the reply, as the data lives
 * in shared singletons. The other tests check the layout of a board's row, the top share and the
 * flag pictures.
 */
#include "game/backend/leaderboard_data.h"
#include "game/backend/pk_dialog.h"
#include "game/backend/rank_item.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/state/game_data.h"
#include "game/ui/flags.h"
#include "game/ui/strings.h"
#include "tests/support/journey.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

using testing::ElementsAreArray;

struct Line {
    std::string uid;
    int score;
};

std::string reply(const std::vector<Line>& lines)
{
    // Doubled braces are fmt's escape for JSON's own. The line {"a", 900} becomes user "a" with
    // the name "na", and an empty list gives "[]".
    std::vector<std::string> items;
    for (const auto& [uid, score] : lines)
        items.push_back(
            fmt::format(R"({{"userId":"{}","score":{},"username":"n{}","avatarData":"1_2_3_FR"}})", uid, score, uid));
    return fmt::format("[{}]", fmt::join(items, ","));
}

/// "uid:score" of each filled slot, in order.
std::vector<std::string> shown(int board)
{
    std::vector<std::string> lines;
    // All slots are read, so a line left over from an earlier reply would show. Empty slots are
    // left out of the result, which therefore hides gaps, but they must still carry their board.
    for (int slot = 0; slot < boardSize; ++slot) {
        const RankItemInfo line = LeaderboardData::getInstance()->getRankFromIndex(slot, board);
        if (!line.uid.empty())
            lines.push_back(fmt::format("{}:{}", line.uid, line.score));
        else
            EXPECT_EQ(line.rankType, board) << slot;
    }
    return lines;
}

std::vector<Line> descending(int count, int from, int step)
{
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({fmt::format("r{:03}", i), from - i * step});
    return lines;
}

class Boards : public testing::Test {
protected:
    Boards()
    {
        RuskavenClientLibrary::getInstance()->setRusKavenPlayerID("me");
        gameData().setNoteNumberWeek(450);
    }

    int take(const std::string& json) { return LeaderboardData::getInstance()->takeReply("weekranknew", json); }

    Driver game{{.emptyScene = true}};
};

TEST_F(Boards, TheOwnCountIsMergedSortedAndCut)
{
    LeaderboardData& boards = *LeaderboardData::getInstance();
    struct Case {
        const char* what;
        std::vector<Line> lines;
        std::vector<std::string> expected;
        int threshold;
        int place;
    };
    // The own count is 450 throughout. It joins the board when it beats the last line as sent: 400
    // in "beaten", 1 in "ties by id". In "not reached" the last line is c with 450, so nothing is
    // added or even sorted, although b's 900 stands below a's 400. In "found" the last line's 500
    // is not beaten, but "me" is in the reply, so its 10 becomes 450 and the board is sorted. A
    // place of 0 means that the player is not on the board.
    const Case cases[] = {
        {"empty", {}, {}, 1, 0},
        {"beaten", {{"a", 900}, {"b", 400}}, {"a:900", "me:450", "b:400"}, 1, 2},
        {"not reached: as sent", {{"a", 400}, {"b", 900}, {"c", 450}}, {"a:400", "b:900", "c:450"}, 1, 0},
        {"found: local count", {{"a", 900}, {"me", 10}, {"b", 500}}, {"a:900", "b:500", "me:450"}, 1, 3},
        {"ties by id", {{"B1", 600}, {"A9", 600}, {"c", 1}}, {"A9:600", "B1:600", "me:450", "c:1"}, 1, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(take(reply(c.lines)), WeekBoard);
        EXPECT_THAT(shown(WeekBoard), ElementsAreArray(c.expected)) << c.what;
        EXPECT_EQ(gameData().getRankHundred(WeekBoard), c.threshold) << c.what;
        EXPECT_EQ(boards.getMyRank(WeekBoard), c.place) << c.what;
    }
}

TEST_F(Boards, AFullReplyKeepsTheBestHundredAndSetsTheThreshold)
{
    gameData().setNoteNumberWeek(800);
    take(reply(descending(150, 1000, 5)));
    const std::vector<std::string> lines = shown(WeekBoard);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines[0], "r000:1000");
    // r040 has 1000 - 40 * 5 = 800 as well, and the tie goes to "me" by id, so the own line takes
    // slot 40 and place 41.
    EXPECT_EQ(lines[40], "me:800");
    EXPECT_EQ(lines[99], "r098:510");
    // The threshold is the score of the last of the 150 lines sent, 255, not of the last one kept,
    // 510.
    EXPECT_EQ(gameData().getRankHundred(WeekBoard), 1000 - 149 * 5);
    EXPECT_EQ(LeaderboardData::getInstance()->getMyRank(WeekBoard), 41);
}

TEST_F(Boards, WrongTypesFallBackAndAReplyThatIsNoArrayChangesNothing)
{
    take(R"([{"userId":"a","score":12.5},{"userId":"b","score":"120"},{"userId":7,"score":99999999999},3,
             {"userId":"c","score":500,"avatarData":"x_4"}])");
    // The last line is out of reach, so the board stays as sent.
    EXPECT_THAT(shown(WeekBoard), ElementsAreArray({"a:0", "b:0", "c:500"}));
    // The object with the numeric userId keeps slot 2 with an empty uid, while the bare 3 takes no
    // slot, so c stands at 3. In "x_4" the part that is no number reads as 0.
    const RankItemInfo c = LeaderboardData::getInstance()->getRankFromIndex(3, WeekBoard);
    EXPECT_EQ(std::tuple(c.uid, c.profileID, c.bannerID, c.name), std::tuple(std::string("c"), 0, 4, std::string()));
    for (const char* json : {R"({"error":1})", "[{", ""})
        take(json);
    EXPECT_THAT(shown(WeekBoard), ElementsAreArray({"a:0", "b:0", "c:500"}));
    EXPECT_EQ(LeaderboardData::getInstance()->getRankFromIndex(0, 7).uid, "") << "7 reads the all-time board";
}

TEST_F(Boards, ANameLongerThanAnyPlayerTypesIsCut)
{
    take(R"([{"userId":"r1","score":5000,"username":")" + std::string(100'000, 'N') + R"("}])");
    EXPECT_EQ(LeaderboardData::getInstance()->getRankFromIndex(0, WeekBoard).name, std::string(63, 'N') + "\u2026");
}

TEST_F(Boards, ANameOfWideLettersStaysClearOfTheCount)
{
    for (const char* name : {"Ann", "WWWWWWWWWWWWWW"}) {
        RankItemInfo entry;
        entry.name = name;
        entry.score = 232;
        const Node& background = *RankItem::create(5, entry)->getChildByName("bgSp");
        const auto boxOf = [&background](const auto& shows) {
            for (const Ref<Node>& child : background.getChildren())
                if (shows(*child)) return child->getBoundingBox();
            // An empty box stands for a child that was not found, and the width check below then
            // fails for the name.
            return Rect{};
        };
        // The row shows a long name shortened, so the search has to shorten it the same way to
        // find the label.
        const Rect shown = boxOf([&](const Node& node) { return textOf(node) == getFiniteLengthString(name, 10); });
        const Rect icon = boxOf([](const Node& node) { return pictureOf(node) == "eggReward/ac_music.png"; });
        EXPECT_GT(shown.size.width, 0) << name;
        EXPECT_LT(shown.right(), icon.origin.x) << name;
    }
}

TEST(TopShare, FallsFromAHundredToNoneAsTheThresholdIsReached)
{
    // An own count of 0 gives 100 even when the threshold is 0, and a count at or above a
    // threshold gives 0.01 otherwise. The tolerance is smaller than 0.01, so a plain 0 would fail.
    const std::tuple<float, float, float> cases[] = {
        {0, 1, 100},    {1, 1000, 80},       {50, 1000, 60},      {200, 1000, 40}, {450, 1000, 23.333332f},
        {900, 1000, 1}, {1000, 1000, 0.01f}, {5000, 1000, 0.01f}, {0, 0, 100},     {7, 0, 0.01f},
    };
    for (const auto& [own, threshold, percent] : cases)
        EXPECT_NEAR(PkDialog::getTopNum(own, threshold), percent, 1e-3f) << own << " of " << threshold;
}

TEST(Flags, OnlyLettersAndDigitsNameAFile)
{
    Driver game{{.emptyScene = true}};
    // "FR/.." shows that the whole code is judged and not just its start. "ZZ" has only letters
    // and still gets the fallback, so a well-formed code is not enough by itself.
    const std::pair<const char*, const char*> cases[] = {
        {"FR", "country/FR.png"},        {"", "country/Aearth.jpg"},   {"../../save", "country/Aearth.jpg"},
        {"FR/..", "country/Aearth.jpg"}, {"ZZ", "country/Aearth.jpg"}, {"F R", "country/Aearth.jpg"},
    };
    for (const auto& [country, picture] : cases)
        EXPECT_EQ(flagPath(country), picture) << country;
}

} // namespace
} // namespace kestrune
