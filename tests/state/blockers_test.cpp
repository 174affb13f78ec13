/*
 * Taps a scene at several heights to find where the strips above and below a list stop touches.
 */
#include "game/state/game_data.h"
#include "game/ui/layout.h"
#include "tools/drive/driver.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(ListBlockers, LetTouchesThroughOnlyBetweenThem)
{
    Driver game({.emptyScene = true});
    int taps = 0;
    // The counting sprite fills the window and is placed first, so the blockers lie over it and a
    // counted tap has passed them.
    place(*runningScene(), MySprite::createEmpty(windowSize(), [&] { ++taps; }), {.at = windowCentre()});
    GameData::addScrollViewBottomLayer(runningScene(), 280, 100);

    for (const auto& [y, reaches] : {std::pair{5, false}, {95, false}, {105, true}, {995, true}, {1005, false}}) {
        taps = 0;
        game.tap(Vec2{10, y});
        EXPECT_EQ(taps, reaches ? 1 : 0) << y;
    }
}

} // namespace
} // namespace kestrune
