#include "engine/io/files.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

#include <set>

namespace kestrune {
namespace {

class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, OpensWithNothingMissing)
{
    Driver game;
    ASSERT_EQ(openScreen(game, GetParam()), "");
    game.wait(2);
    // Toasts, fly-ins and the loading scenes go by themselves; everything else stays until the player closes it.
    const std::set<std::string> passing{"CollectRewardDialog", "GameLoadScene",  "GoldDialog", "PromptDialog",
                                        "PromptNetDialog",     "QuitGameDialog", "SplashScene"};
    if (!passing.contains(GetParam())) {
        EXPECT_TRUE(game.find(GetParam())) << "still shown";
    }
    EXPECT_THAT(files::missingFiles(), testing::IsEmpty());
    EXPECT_THAT(files::missingStrings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(screenNames()), [](const auto& info) { return info.param; });

} // namespace
} // namespace kestrune
