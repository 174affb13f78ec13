/*
 * Touches a 100 by 100 button in an otherwise empty scene and counts the clicks that come through.
 * The tests drag, tap twice, detach the button under a finger and hide it, since each of these can
 * lose a click or add a false one.
 */
#include "engine/widgets/scroll_view.h"
#include "game/ui/layout.h"
#include "tests/support/journey.h"

namespace kestrune {
namespace {

class Button : public testing::Test {
protected:
    Button() { place(*holder, button, {.at = spot}); }

    static constexpr Vec2 spot{200, 200};
    Driver game{{.emptyScene = true}};
    int clicks = 0;
    // Declared after the driver, as members are built in that order and the scene has to exist
    // first.
    Node* holder = place(*addToScene(make<Node>(), 0), make<Node>());
    MySprite* button = MySprite::createEmpty(
        {100, 100}, [this] { ++clicks; }, EClickEffect::Shrink);
};

TEST_F(Button, AMoveGivesUpTheTapOnlyBeyondTenPointsAlongItsListsAxis)
{
    const struct {
        bool swallows;
        Vec2 move;
        // A swallowing button keeps its tap at 40 points and loses it at 60. The other loses it
        // between 10 and 11 vertically, yet keeps it at 40 sideways.
        int clicks;
    } cases[] = {{true, {0, 40}, 1}, {true, {0, 60}, 0}, {false, {0, 10}, 1}, {false, {0, 11}, 0}, {false, {40, 0}, 1}};
    for (const auto& each : cases) {
        clicks = 0;
        button->setIsSwallowTouch(each.swallows);
        game.drag(spot, spot + each.move);
        game.wait(0.1);
        EXPECT_EQ(clicks, each.clicks) << each.swallows << ' ' << each.move.x << ' ' << each.move.y;
        EXPECT_EQ(button->getScale(), 1);
    }
}

TEST_F(Button, AOnceOnlyButtonTakesOneTap)
{
    button->setIsOnlyOnceClick(true);
    game.tap(spot);
    game.tap(spot);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, WorksAgainAfterLeavingTheSceneWhilePressed)
{
    game.down(1, spot);
    game.wait(0.1);
    // Keeps the holder alive while it has no parent.
    const Ref<Node> held = holder;
    holder->detachFromParent();
    addToScene(holder, 0);
    game.up(1);
    game.tap(spot);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->getScale(), 1);
}

TEST_F(Button, TakesNoTapWhereItCannotBeSeen)
{
    holder->getParent()->setVisible(false);
    game.tap(spot);
    // The list is 190 high, so a tap at y 200 misses its window and one at y 170 lands in it.
    auto* list = addToScene(make<ScrollView>(Size{400, 190}, ScrollView::Direction::Vertical), 1);
    list->getContainer().addChild(button);
    game.tap(spot);
    EXPECT_EQ(clicks, 0);
    game.tap(spot - Vec2{0, 30});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace kestrune
