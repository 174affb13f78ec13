/*
 * Lays the snow guide over a touch counter that fills the window, and taps beside and then on the
 * guide's tile copy to see which touch closes it and whether one gets through.
 */
#include "game/play/snow_block_guide.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"
#include "tools/drive/driver.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(SnowGuide, OnlyTheTileCopyClosesItAndNothingBeneathHearsATouch)
{
    Driver game{{.emptyScene = true}};
    int beneath = 0;
    int resumed = 0;
    place(*runningScene(), MySprite::createEmpty(windowSize(), [&] { ++beneath; }), {.at = windowCentre()});
    Subscriptions heard;
    heard.on(notice::resumeGame, [&] { ++resumed; });

    SnowBlockGuide* guide = SnowBlockGuide::create();
    guide->setBlockSize({180, 320});
    guide->setBlockPos({450, 300}); // the bottom centre of the tile in lane 1
    addToScene(guide, 9999);
    game.frame();
    auto* copy = guide->getChildByName<Sprite>("snowBlock/bk.png");
    ASSERT_NE(copy, nullptr);
    // Half a tile left of and above the given point: 450 - 90 = 360 and 300 + 160 = 460.
    EXPECT_FLOAT_EQ(copy->getPositionX(), 360);
    EXPECT_FLOAT_EQ(copy->getPositionY(), 460);

    game.tap(Vec2{600, 900});
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(beneath, 0);
    EXPECT_NE(game.find("SnowBlockGuide"), nullptr);

    game.tap(Vec2{360, 460});
    EXPECT_EQ(resumed, 1);
    // The closing tap is swallowed too, though the guide goes away with it.
    EXPECT_EQ(beneath, 0);
    EXPECT_EQ(game.find("SnowBlockGuide"), nullptr);
}

} // namespace
} // namespace kestrune
