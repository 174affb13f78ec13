#include "engine/io/files.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, OpensWithNothingMissing)
{
    Driver game;
    ASSERT_EQ(openScreen(game, GetParam()), "");
    game.wait(2);
    EXPECT_THAT(files::missingFiles(), testing::IsEmpty());
    EXPECT_THAT(files::missingStrings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(screenNames()), [](const auto& info) { return info.param; });

} // namespace
} // namespace kestrune
