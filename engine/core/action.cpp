/*
 * Builds plans of change and runs them on nodes. An action holds only a starter, and each start
 * makes a run with its own progress. A run is advanced with the seconds at hand and answers what
 * it did not use, which a sequence hands to its next step, so no time is lost between steps. Most
 * of the plans are tweens, whose begin function reads the node on the first advance and answers
 * the function that changes it.
 */
#include "engine/core/action.h"

#include "engine/core/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

class TweenRun : public ActionRun {
public:
    TweenRun(float duration, act::TweenStart begin, Easing easing)
        : mDuration(duration), mBegin(std::move(begin)), mEasing(easing)
    {}

    std::optional<float> advance(const Context& context, float seconds) override
    {
        // An earlier step may have stopped the action, so the node is left alone.
        if (!context.liveTarget) return std::nullopt;
        // The exchange makes the start values be read once, when the step's turn comes and not
        // when the run is made.
        if (mBegin) mApply = std::exchange(mBegin, nullptr)(context.node);
        mElapsed += seconds;
        // A duration of 0 fails this test, so the division below never meets it.
        if (mElapsed + timeTolerance < mDuration) {
            const auto share = static_cast<float>(mElapsed / mDuration);
            if (mApply) mApply(mEasing ? mEasing(share) : share);
            return std::nullopt;
        }
        // The end bypasses the easing, so the tween lands on its full progress whatever the curve
        // gives.
        if (mApply) mApply(1);
        // With 0.9 of 1 second gone, an advance of 0.25 leaves 0.15 for the next step.
        return static_cast<float>(std::max(0.0, mElapsed - mDuration));
    }

private:
    double mDuration;
    double mElapsed = 0;
    act::TweenStart mBegin;
    std::function<void(float)> mApply;
    Easing mEasing;
};

// Hands all its seconds on, and does not look at `liveTarget`.
class CallRun : public ActionRun {
public:
    explicit CallRun(std::function<void(Node&)> callback) : mCallback(std::move(callback)) {}

    std::optional<float> advance(const Context& context, float seconds) override
    {
        mCallback(context.node);
        return seconds;
    }

private:
    std::function<void(Node&)> mCallback;
};

// Runs its steps in order for a number of rounds; a negative number never runs out, and 0 finishes
// at once.
class SequenceRun : public ActionRun {
public:
    SequenceRun(std::vector<Action> steps, int rounds) : mSteps(std::move(steps)), mRoundsLeft(rounds) {}

    std::optional<float> advance(const Context& context, float seconds) override
    {
        while (mRoundsLeft != 0) {
            const float before = seconds;
            const bool wholeRound = mIndex == 0 && !mCurrent;
            for (; mIndex < mSteps.size(); ++mIndex) {
                if (!mCurrent) mCurrent = mSteps[mIndex].start();
                const auto left = mCurrent->advance(context, seconds);
                // The index and the current run stay as they are, so the next advance goes on
                // within this step.
                if (!left) return std::nullopt;
                seconds = *left;
                mCurrent.reset();
            }
            mIndex = 0;
            if (mRoundsLeft > 0 && --mRoundsLeft == 0) break;
            // An endless round that used no time, such as one of calls alone, would repeat here
            // without end; it waits for the next advance instead.
            const bool wouldSpin = mRoundsLeft < 0 && wholeRound && seconds >= before;
            if (wouldSpin || !context.liveTarget) return std::nullopt;
        }
        return seconds;
    }

private:
    std::vector<Action> mSteps;
    int mRoundsLeft;
    std::size_t mIndex = 0;
    std::unique_ptr<ActionRun> mCurrent;
};

// Gives every run the same seconds and keeps the smallest remainder: tweens of 1 and 0.4 seconds
// advanced by 1.5 leave 0.5 and 1.1, so 0.5 goes on. An empty list leaves everything.
class TogetherRun : public ActionRun {
public:
    explicit TogetherRun(const std::vector<Action>& steps)
    {
        for (const Action& step : steps)
            mRuns.push_back(step.start());
    }

    std::optional<float> advance(const Context& context, float seconds) override
    {
        float leftOver = seconds;
        for (auto& run : mRuns) {
            const auto left = run->advance(context, seconds);
            if (!left) continue;
            leftOver = std::min(leftOver, *left);
            run.reset();
        }
        // Finished runs are erased only after the loop, which is still walking the vector.
        std::erase(mRuns, nullptr);
        return mRuns.empty() ? std::optional(leftOver) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<ActionRun>> mRuns;
};

// The arguments are copied at each start, so runs of one action share no progress.
template <typename Run, typename... Args>
Action actionOf(Args... args)
{
    return Action([=] { return std::make_unique<Run>(args...); });
}

/// Moves the node by `offsetAt(progress)` from where it would otherwise be.
template <typename OffsetAt>
std::function<void(float)> follow(Node& node, OffsetAt offsetAt)
{
    return [&node, offsetAt, origin = node.getPosition(), last = node.getPosition()](float t) mutable {
        // Whatever others moved the node by since the last call shifts the origin too. That is how
        // two moves at once, by 10 and by 5, end at 15.
        origin += node.getPosition() - last;
        last = origin + offsetAt(t);
        node.setPosition(last);
    };
}

// Counts from the angle at the start, so unlike `follow` it overwrites rotation set meanwhile.
std::function<void(float)> turn(Node& node, float angle)
{
    return [&node, angle, from = node.getRotation()](float t) { node.setRotation(from + angle * t); };
}

std::uint8_t mix(int from, int to, float t)
{
    // Clamped before the cast, which would otherwise wrap a value outside a byte. Halfway from 0
    // to 255 rounds to 128.
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(float(from), float(to), t)), 0L, 255L));
}

} // namespace

// Slow at both ends: 0.25 gives about 0.15, and 0.5 gives 0.5.
float ease::sineInOut(float t)
{
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
}

// Fast at first: 0.5 gives 0.75.
float ease::quadraticOut(float t)
{
    return t * (2 - t);
}

float ease::cubicIn(float t)
{
    return t * t * t;
}

// Slow at first: 0.6 gives 0.2. A share above 1 would give no number, but a tween eases only
// shares below it.
float ease::circularIn(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

// Copies of an action share one starter, which is const and so cannot be replaced by any of them.
Action::Action(Starter starter) : mStarter(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<ActionRun> Action::start() const
{
    return (*mStarter)();
}

namespace act {

Action tween(float seconds, TweenStart begin, Easing easing)
{
    // A negative duration becomes 0, and the tween then finishes on its first advance.
    return actionOf<TweenRun>(seconds > 0 ? seconds : 0, std::move(begin), easing);
}

Action moveTo(float seconds, Vec2 position, Easing easing)
{
    const auto begin = [position](Node& node) {
        // The way is fixed at the start, so other moves made meanwhile shift the place of arrival.
        return follow(node, [way = position - node.getPosition()](float t) { return way * t; });
    };
    return tween(seconds, begin, easing);
}

Action moveBy(float seconds, Vec2 offset, Easing easing)
{
    const auto begin = [offset](Node& node) { return follow(node, [offset](float t) { return offset * t; }); };
    return tween(seconds, begin, easing);
}

Action scaleTo(float seconds, float scale, Easing easing)
{
    return scaleTo(seconds, Vec2{scale, scale}, easing);
}

Action scaleTo(float seconds, Vec2 scale, Easing easing)
{
    const auto begin = [scale](Node& node) {
        return [&node, scale, from = Vec2{node.getScaleX(), node.getScaleY()}](float t) {
            node.setScale(std::lerp(from.x, scale.x, t), std::lerp(from.y, scale.y, t));
        };
    };
    return tween(seconds, begin, easing);
}

Action rotateTo(float seconds, float angle, Easing easing)
{
    // The remainder lies from -180 to 180: turning from 350 to 10 gives 20, and the node ends at
    // 370.
    const auto begin = [angle](Node& node) { return turn(node, std::remainder(angle - node.getRotation(), 360.f)); };
    return tween(seconds, begin, easing);
}

Action rotateBy(float seconds, float angle, Easing easing)
{
    const auto begin = [angle](Node& node) { return turn(node, angle); };
    return tween(seconds, begin, easing);
}

Action fadeTo(float seconds, int opacity, Easing easing)
{
    const auto begin = [opacity](Node& node) {
        return [&node, opacity, from = node.getOpacity()](float t) { node.setOpacity(mix(from, opacity, t)); };
    };
    return tween(seconds, begin, easing);
}

Action fadeIn(float seconds)
{
    // Starts from the opacity the node has then, not from 0.
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action delay(float seconds)
{
    // Without a begin function there is nothing to apply, and only the time counts.
    return tween(seconds, nullptr);
}

Action call(std::function<void()> callback)
{
    return callWithNode([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action callWithNode(std::function<void(Node&)> callback)
{
    return actionOf<CallRun>(std::move(callback));
}

Action show()
{
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf()
{
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps)
{
    return actionOf<SequenceRun>(std::move(steps), 1);
}

Action together(std::vector<Action> steps)
{
    return actionOf<TogetherRun>(std::move(steps));
}

Action repeat(Action step, int times)
{
    // A negative count must become 0 here, since the run takes it to mean endless.
    return actionOf<SequenceRun>(std::vector{std::move(step)}, std::max(times, 0));
}

Action forever(Action step)
{
    return loop({std::move(step)});
}

Action loop(std::vector<Action> steps)
{
    return actionOf<SequenceRun>(std::move(steps), -1);
}

} // namespace act
} // namespace kestrune
