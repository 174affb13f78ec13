/*
 * Turns a percentage into a convex or centre-based fan of points in the unit square, which the
 * renderer fills with the picture, and tweens that percentage through actions.
 */
#include "engine/graphics/progress_timer.h"

#include "engine/graphics/turn.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

/// Where a hand at that share of a turn from twelve o'clock meets the edge of the unit square.
Vec2 edgeAt(float turn, bool anticlockwise)
{
    const Vec2 hand = turnedBy(turn * (anticlockwise ? -360.f : 360.f)).apply(Vec2{0, 1});
    // Dividing by the longer side stretches the hand to the edge: an eighth of a turn clockwise,
    // (0.71, 0.71), lands on the corner (1, 1).
    return Anchor::Centre + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

std::vector<Vec2> sector(float share, bool anticlockwise)
{
    std::vector<Vec2> fan{Anchor::Centre, Anchor::TopCentre};
    // Each corner passed needs a point of its own, or the fan would cut straight across it. A
    // share of 0.3 passes only the first.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < share) fan.push_back(edgeAt(corner, anticlockwise));
    fan.push_back(edgeAt(share, anticlockwise));
    return fan;
}

std::vector<Vec2> bar(float share, Vec2 midpoint, Vec2 rate)
{
    const Size shown{std::lerp(1.f, share, rate.x), std::lerp(1.f, share, rate.y)};
    // The midpoint stays fixed as the bar grows: at 0.5 across, a share of 0.4 shows 0.3 to 0.7.
    const Vec2 low{midpoint.x * (1 - shown.width), midpoint.y * (1 - shown.height)};
    return {low, low + shown.at(1, 0), low + shown.at(1, 1), low + shown.at(0, 1)};
}

Action progress(float seconds, std::optional<float> from, float to)
{
    return act::tween(seconds, [from, to](Node& node) -> std::function<void(float)> {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        if (!timer) return [](float) {};
        // Without `from`, the start is the percentage held when this function is made for the
        // node, not when the action was created.
        return [timer, start = from.value_or(timer->getPercentage()), to](float share) {
            timer->setPercentage(std::lerp(start, to, share));
        };
    });
}

} // namespace

void ProgressTimer::setPercentage(float percentage)
{
    // `std::clamp` would let a NaN through, as its comparisons with one are false.
    mPercentage = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::drawFrame(Renderer& renderer, const Affine& toWorld, Paint paint)
{
    const float share = mPercentage / 100;
    const auto fan = mKind == Kind::Radial ? sector(share, mReversed) : bar(share, mMidpoint, mBarChangeRate);
    renderer.drawFan(getFrame(), toWorld, getContentSize(), fan, paint);
}

Action act::progressTo(float seconds, float percentage)
{
    return progress(seconds, std::nullopt, percentage);
}

Action act::progressFromTo(float seconds, float from, float to)
{
    return progress(seconds, from, to);
}

} // namespace kestrune
