/*
 * Bakes small sets of data files written into a scratch content folder and checks the tables that
 * come out, or the problem reported with its place. The fixture lays down two languages and an
 * English home file, each test adds files on top, and bake() runs the table planner alone over the
 * result.
 */
#include "tests/bake/scratch_bake.h"
#include "tools/bake/tables/strings.h"
#include "tools/bake/tables/tables.h"

namespace kestrune::bake {
namespace {

using testing::HasSubstr;

class Tables : public ScratchBake {
protected:
    Tables()
    {
        write("data/language_support.json", R"([{"type": "english"}, {"type": "german"}])");
        write("strings/english/home.txt",
              "# The home screen\nplay = Play\ncount = %d songs\ntip = Tap & hold\\n= win\n");
    }
    BakeReport bake() { return runBake(mSettings, {{"tables", planTables}}); }
};

TEST_F(Tables, AKeyThatALanguageLacksGetsTheEnglishTextAndIsListed)
{
    // The key play is already in home.txt with this same text, which bakes without a problem; with
    // another text the same key is reported, as the next test shows.
    write("strings/english/shop.txt", "play = Play\n");
    write("strings/german/home.txt", "play = Spielen\ncount = %d Lieder\n");
    ASSERT_THAT(bake().problems.lines(), testing::IsEmpty());

    const std::string table = baked("assets/language/german/strMap.xml");
    EXPECT_THAT(table, HasSubstr(R"(<item key="play" value="Spielen"/>)"));
    // The German file has no tip, so the English line fills in: & is escaped, the written \n
    // becomes a line feed, and the second = stays part of the text.
    EXPECT_THAT(table, HasSubstr(R"(<item key="tip" value="Tap &amp; hold&#10;= win"/>)"));
    Problems problems;
    EXPECT_EQ(stringGaps(mSettings, "german", problems), "tip = Tap & hold\\n= win\n");
}

TEST_F(Tables, AMistakeIsReportedWithItsFileAndLine)
{
    const struct {
        std::string file, text, line, reason;
    } cases[] = {
        {"strings/english/shop.txt", "\nplay = Start\n", ":2", "home.txt:2"},
        {"strings/english/shop.txt", "just words\n", ":1", "key = text"},
        {"strings/german/home.txt", "count = %s Lieder\n", ":1", "%d"},
        {"strings/german/home.txt", "paly = Spielen\n", ":1", "no English text"},
        {"strings/deutsch/home.txt", "play = Spielen\n", "", "not a language"},
        {"data/a.csv", "id,name\n1,Ada", ":2", "line feed"},
        {"data/a.csv", "1,Ada\n", ":1", "header"},
        {"data/a.csv", "id,name\n1,\"Ada, Countess\"\n2,Bo,b\n", ":3", "number of cells"},
        {"server/a.json", "{\n\"a\": ]}", ":2", "Invalid value"},
    };
    for (const auto& [file, text, line, reason] : cases) {
        write(file, text);
        EXPECT_THAT(bake(), failsAt(file + line, reason)) << text;
        // Without this the mistake would still be there when the next case is baked.
        std::filesystem::remove(mSettings.contentDir + '/' + file);
    }
}

} // namespace
} // namespace kestrune::bake
