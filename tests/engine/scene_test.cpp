/*
 * Drives the director step by step and checks when scenes, nodes, timers, actions, input and
 * notifications take effect. Tests attach hooks that append to `seen`, run `frames`, and then
 * compare the list, so the order of events is part of what they check. Scene changes wait for the
 * next step or for `enterNextScene`, while changes to nodes act at once.
 */
#include "engine/core/main_queue.h"
#include "engine/core/notifications.h"
#include "tests/engine/stage.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts replaceable hooks on a node or scene type. The overrides run the hook alone and do not call
// those of `Base`.
template <typename Base>
struct Hooked : Base {
    std::function<void()> entered, exited, destroyed;

    // The hook runs in the destructor's body, while the members and `Base` still exist.
    ~Hooked() override { run(destroyed); }
    void onEnter() override { run(entered); }
    void onExit() override { run(exited); }
    static void run(const std::function<void()>& hook)
    {
        // Calling an empty std::function throws, and most tests set only some of the hooks.
        if (hook) hook();
    }
};

TEST_F(Stage, ChildrenCountFromTheParentsCornerAndTurnClockwise)
{
    Node* parent = add();
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(Anchor::Centre);
    parent->setPosition({200, 300});
    // The centre is at (200, 300) and half the size is (50, 20), so the corner that children count
    // from is at (150, 280).
    EXPECT_EQ(parent->toWorld({}), (Vec2{150, 280}));
    parent->setRotation(90);
    // The point is the middle of the right edge, 50 from the centre. A clockwise quarter turn puts
    // it straight below, at 300 - 50.
    EXPECT_NEAR(parent->toWorld({100, 20}).y, 250, 1e-3);
    // 40 below the centre is inside only because of the turn, as the upright node reaches down
    // just 20.
    EXPECT_TRUE(parent->containsWorldPoint({200, 260}));
    // At scale 0 the node covers no area, so not even its centre is inside.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({200, 300}));
}

TEST_F(Stage, OpacityReachesChildrenOnlyWhenAsked)
{
    Node* parent = add();
    Node* child = make<Node>();
    parent->addChild(child);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadesOpacity(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
}

TEST_F(Stage, AChildAddedInAnEnterHookEntersOnceAndADepthChangeDoesNotReenter)
{
    auto* parent = make<Hooked<Node>>();
    auto* child = make<Hooked<Node>>();
    child->entered = note("child");
    // The child arrives while its parent is still entering, so it could be entered both by
    // `addChild` and by the walk over the children.
    parent->entered = [=] { parent->addChild(child); };
    runningScene()->addChild(parent);
    child->setDepth(5);
    EXPECT_THAT(seen, ElementsAre("child"));
}

TEST_F(Stage, ANodeThatRemovesItselfRunsOnAndGoesWithTheFrame)
{
    // A weak reference does not keep the node alive, so it shows when the node goes. Its removal
    // happens inside its own timer, which still uses the node afterwards.
    const Weak<Node> node = add();
    node->schedule("tick", 0, [&](float) {
        node->removeFromParent();
        seen.push_back(node ? "alive" : "gone");
    });
    frames(1);
    EXPECT_THAT(seen, ElementsAre("alive"));
    EXPECT_EQ(node.get(), nullptr);
}

TEST_F(Stage, TheOldSceneIsGoneBeforeTheNewOneEnters)
{
    auto* first = make<Hooked<Scene>>();
    first->exited = note("exit");
    first->destroyed = note("destroy");
    director().replaceScene(first);
    frames(1);
    auto* second = make<Hooked<Scene>>();
    second->entered = [&] { seen.push_back(runningScene() == second ? "enter" : "too early"); };
    director().replaceScene(second);
    // Asking for a scene changes nothing yet; the old one exits only in the next step.
    EXPECT_THAT(seen, IsEmpty());
    frames(1);
    EXPECT_THAT(seen, ElementsAre("exit", "destroy", "enter"));
}

TEST_F(Stage, ASceneEnteredAfterAFrameIsBuiltThenAndTheNextStepOnlyRunsIt)
{
    auto* first = make<Hooked<Scene>>();
    first->exited = note("exit");
    director().replaceScene(first);
    frames(1);
    auto* second = make<Hooked<Scene>>();
    second->entered = [&] {
        seen.push_back("enter");
        second->schedule("tick", 0, [&](float seconds) { seen.push_back(seconds == 0.5f ? "tick" : "other tick"); });
    };
    director().replaceScene(second);
    // Switches without a step, so the new scene's timer has not run. The 0.5 s of the next step
    // then reach it whole.
    director().enterNextScene();
    EXPECT_THAT(seen, ElementsAre("exit", "enter"));
    EXPECT_EQ(runningScene(), second);
    frames(1, 0.5f);
    EXPECT_THAT(seen, ElementsAre("exit", "enter", "tick")) << "entered once, and timed from the next step";
    director().enterNextScene();
    EXPECT_EQ(runningScene(), second) << "nothing asked for";
}

TEST_F(Stage, TimersKeepTimeAndFireAtMostOnceAFrame)
{
    Object owner;
    std::vector<float> gaps;
    owner.schedule("second", 1, note("replaced"));
    owner.schedule("second", 1, [&](float seconds) { gaps.push_back(seconds); });
    // 1430 frames of 0.07 s make 100.1 s and so 100 calls, which works only if the remainder is
    // carried over. Starting from zero after each call would take 15 frames a time and give 95.
    frames(1430, 0.07f);
    EXPECT_EQ(gaps.size(), 100u);
    // One frame of 10 s makes one call and not ten, and that call is told the whole gap.
    frames(1, 10);
    EXPECT_EQ(gaps.size(), 101u);
    EXPECT_GE(gaps.back(), 10);
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(Stage, ATimerMadeInATimerWaitsForTheNextFrameEvenUnderTheSameKey)
{
    Object owner;
    // The callback replaces its own timer under the key it is running from. The inner timer runs
    // in the following frame, and once only.
    owner.scheduleOnce("once", 0, [&] { owner.scheduleOnce("once", 0, note("inner")); });
    frames(1);
    EXPECT_THAT(seen, IsEmpty());
    frames(3);
    EXPECT_THAT(seen, ElementsAre("inner"));
}

TEST_F(Stage, AFrameRunsUpdatesThenTimersThenInput)
{
    struct Updating : Node {
        std::function<void()> updated;
        void update(float) override { updated(); }
    };
    auto* node = add<Updating>();
    node->updated = note("update");
    node->setKeyListener({.pressed = note("key")});
    // Key, timer and update are set up in the reverse of the expected order, so the result shows
    // the order of the step itself.
    input.keyDown(Key::Back);
    node->scheduleOnce("timer", 0, note("timer"));
    node->scheduleUpdate();
    frames(1);
    EXPECT_THAT(seen, ElementsAre("update", "timer", "key"));
}

TEST_F(Stage, ActionsWaitOffTheSceneAndCarryTimeAcrossSteps)
{
    // The reference keeps the node alive while it has no parent.
    const Ref<Node> node = make<Node>();
    node->runAction(act::loop({act::moveBy(0.1f, {10, 0}), act::call(note("lap"))}));
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    runningScene()->addChild(node);
    // 0.25 s are two and a half laps of 0.1 s, so the node moves by 25 and two laps are noted
    // within a single step.
    frames(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    node->removeFromParent();
    runningScene()->addChild(node);
    // Leaving the scene ended the action: a second of frames after the return adds no lap.
    frames(60);
    EXPECT_THAT(seen, ElementsAre("lap", "lap"));
}

TEST_F(Stage, AnEndlessActionWithoutDurationRunsOnceAFrame)
{
    // With no duration to use up time, repeating within one step would never finish.
    add()->runAction(act::forever(act::call(note("step"))));
    frames(2);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Stage, TouchesGoFrontToBackUntilSwallowedAndMovesAreMerged)
{
    add(0)->setTouchListener({.ended = note("hidden")});
    add(2)->setTouchListener({.swallows = false, .moved = note("front moved"), .ended = note("front")});
    add(1)->setTouchListener({.ended = note("middle")});
    // This frontmost node takes only touch 7, so touch 0 goes on to depth 2, which lets it pass,
    // and to depth 1, which swallows it before depth 0. The cancel then concerns touch 7 alone, as
    // touch 0 is already up.
    add(3)->setTouchListener({.began = [](const Touch& touch) { return touch.id == 7; }, .cancelled = note("other")});
    input.touchDown(0, {1, 1});
    input.touchDown(7, {9, 9});
    input.touchMove(0, {2, 2});
    input.touchMove(0, {3, 3});
    input.touchUp(0);
    input.cancelAllTouches();
    frames(1);
    EXPECT_THAT(seen, ElementsAre("front moved", "front", "middle", "other"));
}

TEST_F(Stage, ObserversComeAndGoDuringAPost)
{
    Subscriptions first, second, late;
    // The callback clears its own subscription and still runs to its end. `second` is cleared
    // before its turn and hears nothing, and `late`, added during the first post, hears only the
    // next one.
    first.on("ping", [&] {
        first.clear();
        second.clear();
        late.on("ping", std::function<void()>(note("late")));
        seen.push_back("first");
    });
    second.on("ping", std::function<void()>(note("second")));
    notify("ping");
    notify("ping");
    EXPECT_THAT(seen, ElementsAre("first", "late"));
}

TEST_F(Stage, AnswersArriveWhileStoppedAndTheFirstFrameBackIsEmpty)
{
    Node* node = add();
    node->runAction(act::moveBy(1, {100, 0}));
    director().stopAnimation();
    postToMain(note("answer"));
    // While stopped, a step still delivers what was posted but moves no action.
    frames(1, 5);
    EXPECT_THAT(seen, ElementsAre("answer"));
    director().startAnimation();
    // The first step after the restart counts no time. Its 5 s would otherwise carry the
    // one-second move to its end.
    frames(1, 5);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(Stage, AfterAShutDownInTheBackgroundTheNextSceneEntersAtOnce)
{
    // As when one session ends in the background or by its own end, and another starts in the same process.
    director().stopAnimation();
    // The animation is still stopped here, so `shutDown` has to clear that state along with the
    // ending, or the next scene would wait.
    director().end();
    director().shutDown();
    EXPECT_FALSE(director().isEnding());
    director().replaceScene(make<Scene>());
    frames(1);
    EXPECT_NE(runningScene(), nullptr);
}

} // namespace
} // namespace kestrune
