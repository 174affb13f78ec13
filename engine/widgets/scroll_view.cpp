/*
 * Scrolls a container behind a clipped window by dragging, wheel, glide or momentum. While the
 * view is held, `dragBy` moves the container and `update` averages its speed; after the release,
 * `update` hands each frame to `coast`, which slows that speed and pulls the container back inside
 * its ends. The offset changes made here go through `moveContainer`, so that `onScrolled` follows
 * each of them.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr float dragThreshold = 10;     // points
constexpr float overscrollShare = 0.4f; // of the finger's movement
constexpr float wheelStep = 110;        // points for a notch
constexpr float restingSpeed = 20;      // points per second
constexpr int glideTag = 1;

// Rates per second.
constexpr float velocitySmoothing = 30;
constexpr float friction = 3;
constexpr float overscrollFriction = 30;
constexpr float springBack = 14;

} // namespace

ScrollView::ScrollView(Size viewSize, Direction direction, Node* container)
    : mDirection(direction), mContainer(container ? container : make<Node>())
{
    setContentSize(viewSize);
    mContainer->setAnchorPoint(Anchor::BottomLeft);
    addChild(mContainer);
    setTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended =
            [this](const Touch& touch) {
                endDrag();
                // `mDragged` stays set once the threshold is passed, so a finger that drags away
                // and returns to its start is no tap.
                if (!mDragged && takesInputAt(touch.location)) onTapped(touch.location);
            },
        .cancelled = [this](const Touch&) { endDrag(); },
        .wheeled = [this](Vec2 location, float notches) { return onWheel(location, notches); },
    });
}

// With a view of 300 and content of 500, both directions allow -200 to 0. Content of 100 has a
// single resting place: x = 0 at the left, or y = 200, which holds it at the top.
Vec2 ScrollView::clampOffset(Vec2 offset) const
{
    const Size view = getViewSize();
    const Size content = getContainerSize();
    if (!isVertical()) return {std::clamp(offset.x, std::min(view.width - content.width, 0.f), 0.f), offset.y};
    const float top = view.height - content.height;
    return {offset.x, std::clamp(offset.y, top, std::max(top, 0.f))};
}

void ScrollView::setContentOffset(Vec2 offset)
{
    // A glide still running would overwrite the new offset at its next step.
    stopMoving();
    moveContainer(offset);
}

void ScrollView::glideTo(Vec2 offset, float seconds, Easing easing)
{
    stopMoving();
    const auto begin = [this, offset](Node&) {
        return [this, offset, from = getContentOffset()](float t) { moveContainer(from + (offset - from) * t); };
    };
    runAction(act::tween(seconds, begin, easing), glideTag);
}

void ScrollView::scrollToStart()
{
    setContentOffset({0, isVertical() ? getViewSize().height - getContainerSize().height : 0});
}

void ScrollView::stopMoving()
{
    mVelocity = {};
    stopActionsByTag(glideTag);
    // While held, `update` must keep running to measure the speed.
    if (!mHeld) unscheduleUpdate();
}

void ScrollView::moveContainer(Vec2 offset)
{
    mContainer->setPosition(offset);
    onScrolled();
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    // Refusing a touch while held keeps a second finger from moving the container too.
    if (!mDraggable || mHeld || !takesInputAt(touch.location)) return false;
    mDragged = false;
    beginDrag();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    if (!mDraggable) return;
    mDragged = mDragged || alongAxis(touch.location - touch.start).length() > dragThreshold;
    // Both points are made local before subtracting, so the content follows the finger in a scaled
    // view as well.
    if (mDragged) dragBy(toLocal(touch.location) - toLocal(touch.previous));
}

bool ScrollView::onWheel(Vec2 location, float notches)
{
    if (!takesInputAt(location)) return false;
    const Vec2 before = getContentOffset();
    // A positive notch moves towards the start: y falls by 110 towards the top's offset, or x
    // rises by 110 towards 0. Clamping means that the wheel never overscrolls.
    setContentOffset(clampOffset(before + alongAxis(Vec2{notches, -notches} * wheelStep)));
    // A vertical view claims the wheel even at its end, a horizontal one just when it moved.
    return isVertical() || getContentOffset() != before;
}

void ScrollView::beginDrag()
{
    mHeld = true;
    mMovedThisFrame = {};
    // Comes after `mHeld` is set, or it would unschedule the update.
    stopMoving();
    scheduleUpdate();
}

void ScrollView::dragBy(Vec2 delta)
{
    const Vec2 from = getContentOffset();
    const Vec2 wanted = from + alongAxis(delta);
    const bool beyondEnd = clampOffset(wanted) != wanted;
    // Past an end the whole step shrinks, so 10 points of finger move the content 4.
    moveContainer(beyondEnd ? from + alongAxis(delta) * overscrollShare : wanted);
    // Counts what the container moved, not the finger, so overscroll also lowers the speed at
    // release.
    mMovedThisFrame += getContentOffset() - from;
}

void ScrollView::endDrag()
{
    mHeld = false;
    // `coast` runs from `update`, which stays scheduled until the view comes to rest.
    scheduleUpdate();
}

void ScrollView::update(float seconds)
{
    if (seconds <= 0) return;
    if (!mHeld) return coast(seconds);
    // Taking the movement and zeroing it gives a resting finger a speed of 0, so holding still
    // before the release lets the momentum fade.
    const Vec2 speed = std::exchange(mMovedThisFrame, {}) / seconds;
    // The exponential makes smoothing independent of the frame rate; a frame of 1/60 s closes
    // about 39 % of the gap.
    mVelocity += (speed - mVelocity) * (1 - std::exp(-velocitySmoothing * seconds));
}

void ScrollView::coast(float seconds)
{
    const Vec2 free = getContentOffset() + mVelocity * seconds;
    const Vec2 inside = clampOffset(free);
    // Just the part beyond the end decays: in a frame of 1/60 s, 20 points shrink to about 15.8.
    const Vec2 overscroll = (free - inside) * std::exp(-springBack * seconds);
    mVelocity = mVelocity * std::exp(-(free == inside ? friction : overscrollFriction) * seconds);
    // Lands exactly on the clamped offset, and through `stopMoving` ends the updates.
    if (mVelocity.length() < restingSpeed && overscroll.length() < 0.5f) return setContentOffset(inside);
    moveContainer(inside + overscroll);
}

void ScrollView::onExit()
{
    // The release may not arrive after leaving, and a view still marked as held would refuse new
    // touches.
    mHeld = false;
}

void ScrollView::drawBranch(Renderer& renderer, const Affine& toWorld)
{
    renderer.pushClip(toWorld.apply(Rect{{}, getViewSize()}));
    Layer::drawBranch(renderer, toWorld);
    renderer.popClip();
}

} // namespace kestrune
