#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kestrune {

class Node;

/// Seconds by which a sum of frame times may fall short of a duration and still reach it.
inline constexpr double timeTolerance = 1e-5;

/// Maps the share of the time gone to the share of the way gone. Null is linear.
using Easing = float (*)(float);

namespace ease {
float sineInOut(float t);
float quadraticOut(float t);
float cubicIn(float t);
float circularIn(float t);
} // namespace ease

/// One run of an action on one node.
class ActionRun {
public:
    struct Context {
        Node& node;
        Node* const& liveTarget; ///< becomes null when a step stops the action
    };

    virtual ~ActionRun() = default;
    /// Answers the seconds left over once it has finished, and nothing while it goes on.
    virtual std::optional<float> advance(const Context& context, float seconds) = 0;
};

/// A plan of change over time. It is a plain value: one action can run on many nodes.
class Action {
public:
    using Starter = std::function<std::unique_ptr<ActionRun>()>;

    explicit Action(Starter starter);
    std::unique_ptr<ActionRun> start() const;

private:
    std::shared_ptr<const Starter> mStarter;
};

/// Durations are in seconds, angles in degrees clockwise. Start values are read when a step begins.
namespace act {

/// `begin` reads the start values and answers the function that applies a progress from 0 to 1.
using TweenStart = std::function<std::function<void(float)>(Node&)>;
Action tween(float seconds, TweenStart begin, Easing easing = nullptr);

/// Moves add up, with one another and with changes of position made meanwhile.
Action moveTo(float seconds, Vec2 position, Easing easing = nullptr);
Action moveBy(float seconds, Vec2 offset, Easing easing = nullptr);
Action scaleTo(float seconds, float scale, Easing easing = nullptr);
Action scaleTo(float seconds, Vec2 scale, Easing easing = nullptr);
/// Turns the shorter way round.
Action rotateTo(float seconds, float angle, Easing easing = nullptr);
Action rotateBy(float seconds, float angle, Easing easing = nullptr);
Action fadeTo(float seconds, int opacity, Easing easing = nullptr);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action delay(float seconds);

/// Steps that take no time. Those that directly follow a step which stopped the action still run.
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// Runs all at once and ends with the longest.
Action together(std::vector<Action> steps);
Action repeat(Action step, int times);
Action forever(Action step);
/// A sequence, for ever.
Action loop(std::vector<Action> steps);

} // namespace act
} // namespace kestrune
