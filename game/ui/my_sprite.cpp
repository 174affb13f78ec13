/*
 * A sprite that acts as a button: it shows the press, tells a tap from a drag and passes itself to
 * its callback. A touch that begins sets mPressing and clears mCancelled; straying cancels it and
 * restores the look, while lifting the finger inside counts a click and runs it, at once or by a
 * short timer. The listener lives from onEnter() to onExit(), which also ends actions and timers.
 * The free functions at the end supply a button even where there is no picture.
 */
#include "game/ui/my_sprite.h"

#include "game/ui/pictures.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr float pressedScale = 0.95f;
constexpr float pressSeconds = 0.05f;
constexpr float releaseSeconds = 0.01f;
constexpr float clickDelay = 0.01f; // seconds
constexpr float tapTolerance = 10;  // points

} // namespace

MySprite* MySprite::create(std::string_view file, ClickCallback callback, EClickEffect effect)
{
    MySprite* sprite = createEmpty({}, std::move(callback), effect);
    return sprite->initWithFile(file) ? sprite : nullptr;
}

MySprite* MySprite::createWithSpriteFrameName(std::string_view name, ClickCallback callback, EClickEffect effect)
{
    return frames::has(name) ? create(name, std::move(callback), effect) : nullptr;
}

MySprite* MySprite::createEmpty(Size size, ClickCallback callback, EClickEffect effect)
{
    auto* sprite = make<MySprite>();
    sprite->setContentSize(size);
    sprite->setTouchAreaSize(size);
    sprite->setClickEffect(effect);
    sprite->initWithCallback(std::move(callback));
    return sprite;
}

bool MySprite::initWithFile(std::string_view file)
{
    setPicture(file);
    // Overwrites any touch area set earlier, so a caller's own area has to be set after the
    // picture.
    mTouchAreaSize = getContentSize();
    return hasPicture();
}

bool MySprite::initWithCallback(ClickCallback callback)
{
    setAnchorPoint(Anchor::Centre);
    mCallback = std::move(callback);
    mEnabled = true;
    return true;
}

void MySprite::setVisible(bool visible)
{
    Sprite::setVisible(visible);
    // activate() asks mEnabled again, so hiding the button also drops a click that is still
    // waiting. Showing it enables it, whatever the flag was before.
    mEnabled = visible;
}

void MySprite::setIsSwallowTouch(bool swallows)
{
    mSwallows = swallows;
    // Outside a scene there is no listener to change; the value then waits in mSwallows for
    // onEnter().
    if (const auto& listener = getTouchListener()) listener->swallows = swallows;
}

void MySprite::onEnter()
{
    setTouchListener({
        .swallows = mSwallows,
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch&) { abandonPress(); },
    });
}

void MySprite::onExit()
{
    // A button removed in mid-press would otherwise come back grey or shrunken and, with mPressing
    // still set, refuse touches. This covers the release too, whose timer is dropped below.
    if (mPressing) abandonPress();
    stopAllActions();
    unscheduleAll();
    removeTouchListener();
}

bool MySprite::isInside(Vec2 world) const
{
    // The area is centred on the sprite in its own space: a 40 by 40 picture with an 80 by 80 area
    // takes points from -20 to 60 on both axes.
    return Rect{getContentSize().centre() - mTouchAreaSize.centre(), mTouchAreaSize}.contains(toLocal(world));
}

bool MySprite::hasMovedTooFar(Vec2 world) const
{
    const Vec2 moved = world - mBeginPosition;
    const bool across = std::abs(moved.x) > tapTolerance;
    const bool upOrDown = std::abs(moved.y) > tapTolerance;
    // The all-directions flag outranks the vertical one. With neither set just sideways movement
    // counts, so a move of (4, 30) is still a tap.
    return mIsSwallowAllDirection ? across || upOrDown : mIsSwallowVertical ? upOrDown : across;
}

bool MySprite::onTouchBegan(const Touch& touch)
{
    const bool usedUp = mIsOnlyOnceClick && mCallbackActiveTimes >= 1;
    // Refusing a touch during a press keeps out a second finger, and keeps mSavedScale from being
    // read off a button that is still shrunken.
    if (!mEnabled || !mCallback || usedUp || mPressing) return false;
    if (!isInside(touch.location) || (getParent() && !isShownAt(touch.location))) return false;

    mBeginPosition = touch.location;
    mCancelled = false;
    mPressing = true;
    if (mClickEffect == EClickEffect::Grey) setColour(colours::grey);
    if (shrinks()) {
        // Read before the scale is changed, as the release returns to it: a button at 0.8 shrinks
        // to 0.76 and goes back to 0.8.
        mSavedScale = {getScaleX(), getScaleY()};
        stopAllActions();
        setScale(1);
        runAction(act::scaleTo(pressSeconds, mSavedScale * pressedScale));
    }
    if (mCalledBegin) activateSoon();
    return true;
}

void MySprite::onTouchMoved(const Touch& touch)
{
    if (mCancelled) return;
    // A swallowing button allows drift while the finger stays inside. One that lets touches
    // through gives up sooner, since the same touch may be scrolling a list. Coming back does not
    // revive the press.
    mCancelled = !isInside(touch.location) || (!mSwallows && hasMovedTooFar(touch.location));
    if (mCancelled) restoreOrigin();
}

void MySprite::onTouchEnded(const Touch& touch)
{
    if (mCancelled) return;
    restoreOrigin();
    if (!isInside(touch.location) || mCalledBegin) return;
    // Counted before the callback runs, so a once-only button already refuses touches while the
    // click waits.
    ++mCallbackActiveTimes;
    if (mClickEffect == EClickEffect::Grey)
        activate();
    else
        activateSoon();
}

// Restores the look at once, without an action or timer, because onExit() calls this and stops
// both.
void MySprite::abandonPress()
{
    stopAllActions();
    if (mClickEffect == EClickEffect::Grey) setColour(colours::white);
    if (shrinks()) setScale(mSavedScale.x, mSavedScale.y);
    mCancelled = true;
    mPressing = false;
}

void MySprite::restoreOrigin()
{
    if (mClickEffect == EClickEffect::Grey) setColour(colours::white);
    // Without a scale to animate the button is ready again immediately; a shrinking one stays in
    // its press until the timer fires.
    if (!shrinks()) {
        mPressing = false;
        return;
    }
    stopAllActions();
    runAction(act::scaleTo(releaseSeconds, mSavedScale));
    // A timer, not a last step of the action: an owner may stop the button's actions.
    scheduleOnce("release", releaseSeconds, [this] { mPressing = false; });
}

void MySprite::activateSoon()
{
    scheduleOnce("activate", clickDelay, [this] { activate(); });
}

void MySprite::activate()
{
    // The copy keeps the function alive while it runs, even if it replaces mCallback or removes
    // the button.
    if (const auto callback = mCallback; mEnabled && callback) callback(this);
}

MySprite* kvo_CreateMySprite(std::string_view name, ClickCallback callback, EClickEffect effect)
{
    // The callback is copied here and not moved, because the fallback below still needs it when
    // the picture cannot be loaded.
    if (MySprite* sprite = name.empty() ? nullptr : MySprite::create(name, callback, effect)) {
        sprite->setName(name);
        return sprite;
    }
    // Callers get a transparent 100 by 100 area that takes clicks, and not null, so they can use
    // the result unchecked.
    auto* area = kvo_Create9ScaleMySprite({100, 100}, blackPanel({}, 0), std::move(callback), EClickEffect::None);
    area->setOpacity(0);
    return area;
}

MySprite* kvo_Create9ScaleMySprite(Size size, NineSlice* nineSlice, ClickCallback callback, EClickEffect effect,
                                   Colour colour)
{
    MySprite* sprite = MySprite::createEmpty(size, std::move(callback), effect);
    // Without a panel the button is a bare touch area of the given size.
    if (!nineSlice) return sprite;
    nineSlice->setContentSize(size);
    nineSlice->setPosition(size.centre());
    nineSlice->setColour(colour);
    sprite->addChild(nineSlice);
    return sprite;
}

} // namespace kestrune
