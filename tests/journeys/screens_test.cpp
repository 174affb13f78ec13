#include "engine/graphics/image.h"
#include "engine/io/files.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

#include <fmt/format.h>
#include <set>
#include <tuple>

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

/// Each screen drawn as a window draws it, frame by frame only where it changed, from the frame that opens it, at the
/// two sizes of phone the game is laid out for.
class EveryScreenDrawn : public testing::TestWithParam<std::tuple<std::string, Size>> {};

TEST_P(EveryScreenDrawn, LooksAsIfDrawnWholeFromNothing)
{
    const auto& [name, size] = GetParam();
    Driver game({.size = size});
    std::vector<int> unlike; // the frames that did not
    int frames = 0;
    game.onEachFrame([&](double) {
        const Image changed = game.picture();
        if (++frames % 10 == 0 && changed.pixels != game.pictureDrawnWhole().pixels) unlike.push_back(frames);
    });
    ASSERT_EQ(openScreen(game, name), "");
    game.wait(2);
    game.onEachFrame({});
    EXPECT_GE(frames, 60); // the pop-up that says the data is gone ends the game
    EXPECT_THAT(unlike, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryScreenDrawn,
                         testing::Combine(testing::ValuesIn(screenNames()),
                                          testing::Values(Size{720, 1280}, Size{720, 1440})),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param),
                                                static_cast<int>(std::get<1>(info.param).height));
                         });

} // namespace
} // namespace kestrune
