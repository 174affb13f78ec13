/*
 * Checks the runner's bookkeeping with planners that name output files and their bytes directly:
 * what is baked again, removed, refused or failed. The fixture's bake() numbers the source lines
 * from 1 in the order of the list, so that a problem can be matched by its place. The tests bake
 * repeatedly in one scratch folder, and the state left by one bake is what the next is judged
 * against.
 */
#include "tests/bake/scratch_bake.h"

namespace kestrune::bake {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

class Runner : public ScratchBake {
protected:
    BakeReport bake(const Files& files, const std::string& planner = "art")
    {
        return runBake(mSettings, {{planner, [&](Plan& plan) {
                                        int line = 0;
                                        for (const auto& [output, bytes] : files)
                                            plan.addFile({"source", ++line}, output, bytes);
                                    }}});
    }
};

TEST_F(Runner, RedoesOnlyWhatChangedOrWentMissing)
{
    EXPECT_EQ(bake({{"assets/a", "1"}, {"server/b", "2"}}).baked, 2);
    EXPECT_EQ(bake({{"assets/a", "1"}, {"server/b", "2"}}).baked, 0);
    EXPECT_EQ(bake({{"assets/a", "1"}, {"server/b", "3"}}).baked, 1);
    EXPECT_EQ(baked("server/b"), "3");

    // The plan stays the same, so only the missing file can be the reason to redo it.
    std::filesystem::remove(mSettings.outputDir + "/assets/a");
    EXPECT_EQ(bake({{"assets/a", "1"}, {"server/b", "3"}}).baked, 1);
    EXPECT_EQ(baked("assets/a"), "1");
}

TEST_F(Runner, RemovesTheOutputsOfARemovedSourceButNotThoseOfAPlannerThatDidNotRun)
{
    bake({{"assets/song", "1"}}, "sound");
    bake({{"assets/a", "1"}, {"assets/b", "2"}});
    // Only b is removed. The song belongs to the planner "sound", which did not take part in this
    // bake.
    EXPECT_EQ(bake({{"assets/a", "1"}}).removed, 1);
    EXPECT_THAT(filesBelow(mSettings.outputDir + "/assets"), testing::ElementsAre("a", "song"));
}

TEST_F(Runner, RefusesASecondWriterAndAPathThatLeavesTheBakedFolders)
{
    EXPECT_THAT(bake({{"assets/a", "1"}, {"assets/a", "2"}}), failsAt("source:2", "also made by source:1"));
    EXPECT_THAT(bake({{"assets/../../a", "1"}}), failsAt("source:1", "outside"));
    // The first bake wrote its 1 in spite of its problem. The second no longer lists assets/a,
    // which would have removed the file had that bake been without problems.
    EXPECT_EQ(baked("assets/a"), "1") << "a bake with problems removes nothing";
}

TEST_F(Runner, AFailedJobFailsAgainOnTheNextBake)
{
    bake({{"assets/a", "old"}});
    const auto broken = [](Plan& plan) {
        // The job reports a problem and returns bytes as well; the problem decides, so "half"
        // never replaces "old".
        plan.add({{"source", 7}, {"assets/a"}, "new", [](Problems& problems) {
                      problems.add({"source", 7}, "broken");
                      return std::vector<std::string>{"half"};
                  }});
    };
    // Twice, because a failure remembered as done would let the second bake pass in silence.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(runBake(mSettings, {{"art", broken}}), failsAt("source:7", "broken"));
    EXPECT_EQ(baked("assets/a"), "old");
}

} // namespace
} // namespace kestrune::bake
