#include "engine/io/files.h"
#include "game/state/game_data.h"
#include "tools/fuzz/targets.h"

#include <gtest/gtest.h>

#include <filesystem>

// Each reader of outside data takes its seeds, every case that once went wrong (tests/fuzz/finds/READER/), and a few
// thousand changes of the seeds, under the sanitizers. The long runs are tools/scripts/fuzz.
namespace kestrune::fuzz {
namespace {

class Reader : public testing::TestWithParam<std::string> {};

TEST_P(Reader, TakesItsSeedsOldFindsAndChangedSeedsWithoutHarm)
{
    const Target* target = targetNamed(GetParam());
    ASSERT_NE(target, nullptr);
    launchGame();
    const std::vector<std::string> seeds = target->seeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        ASSERT_FALSE(seed.empty()) << "a seed of " << target->name << " is missing";
        target->read(seed);
    }
    const std::filesystem::path finds = std::filesystem::path(KESTRUNE_SOURCE_DIR) / "tests/fuzz/finds" / target->name;
    if (std::filesystem::is_directory(finds))
        for (const auto& entry : std::filesystem::directory_iterator(finds)) {
            SCOPED_TRACE(entry.path().string());
            target->read(files::read(entry.path().string()).value_or(""));
        }
    for (unsigned draw = 0; draw < target->changesTried; ++draw)
        target->read(mutate(seeds[draw % seeds.size()], draw));
    target->read("");
}

// The readers that play a chart get as far as its play: each seed's song starts.
TEST(PlayedReader, StartsTheSongOfEachSeed)
{
    launchGame();
    for (const char* name : {"played_block_chart", "played_classic_chart"}) {
        const Target* target = targetNamed(name);
        ASSERT_NE(target, nullptr);
        for (const std::string& seed : target->seeds()) {
            const int before = gameData().getAllPlay();
            target->read(seed);
            EXPECT_EQ(gameData().getAllPlay(), before + 1) << name;
        }
    }
}

std::vector<std::string> readerNames()
{
    std::vector<std::string> names;
    for (const Target& target : targets())
        names.emplace_back(target.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Fuzzed, Reader, testing::ValuesIn(readerNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace kestrune::fuzz
