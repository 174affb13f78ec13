#pragma once

#include "engine/core/property.h"
#include "engine/graphics/nine_slice.h"

namespace kestrune {

class MySprite;

/// What a button does while it is pressed.
enum class EClickEffect { None = 0, Grey = 1, Shrink = 2, ShrinkToo = 3 };

/// A button's action; it may take the button or nothing.
class ClickCallback : public std::function<void(MySprite*)> {
public:
    using function::function;
    template <typename Plain>
    requires(std::is_invocable_v<Plain&> && !std::is_invocable_v<Plain&, MySprite*>) ClickCallback(Plain plain)
        : function([plain = std::move(plain)](MySprite*) mutable { plain(); })
    {}
};

/// The button of the whole game: a sprite that turns a tap into one call of its callback. It takes no touch where
/// it cannot be seen.
class MySprite : public Sprite {
public:
    /// These two answer null when the picture is missing.
    static MySprite* create(std::string_view file, ClickCallback callback, EClickEffect effect);
    static MySprite* createWithSpriteFrameName(std::string_view name, ClickCallback callback, EClickEffect effect);
    static MySprite* createEmpty(Size size, ClickCallback callback, EClickEffect effect = EClickEffect::None);

    bool initWithFile(std::string_view file);
    bool initWithCallback(ClickCallback callback);

    void setCallback(ClickCallback callback) { mCallback = std::move(callback); }
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    /// Hiding disables and showing enables, whatever `setEnabled` said before.
    void setVisible(bool visible) override;
    /// A button that lets touches through gives up its tap once the finger has moved, so that a list can scroll.
    void setIsSwallowTouch(bool swallows);
    void setTouchAreaSizeScale(float factor) { setTouchAreaSizeScale(factor, factor); }
    void setTouchAreaSizeScale(float x, float y) { mTouchAreaSize = {getWidth() * x, getHeight() * y}; }
    /// From now on the callback runs when the finger comes down, and such clicks are not counted.
    void setCalledBegin() { mCalledBegin = true; }
    /// Runs the callback, if enabled.
    void activate();
    /// Undoes the look of the press.
    void restoreOrigin();

    KESTRUNE_PROPERTY(EClickEffect, ClickEffect);
    KESTRUNE_PROPERTY(Size, TouchAreaSize);           ///< centred on the picture
    KESTRUNE_PROPERTY(bool, IsSwallowVertical, true); ///< the axis along which moving gives up the tap
    KESTRUNE_PROPERTY(bool, IsSwallowAllDirection);
    KESTRUNE_PROPERTY(bool, IsOnlyOnceClick);
    KESTRUNE_PROPERTY(int, CallbackActiveTimes);
    KESTRUNE_PROPERTY(bool, IsClickFinished); ///< for the owner
    KESTRUNE_PROPERTY(std::string, State);    ///< for the owner

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void abandonPress();
    void activateSoon();
    bool isInside(Vec2 world) const;
    bool hasMovedTooFar(Vec2 world) const;
    bool shrinks() const { return mClickEffect >= EClickEffect::Shrink; }

    ClickCallback mCallback;
    bool mEnabled = false;
    bool mCalledBegin = false;
    bool mSwallows = true;
    bool mPressing = false;
    bool mCancelled = false;
    Vec2 mSavedScale;
    Vec2 mBeginPosition; ///< in the window, so that a list that follows the finger does not hide the movement
};

/// A button named after its picture. A missing picture gives an invisible, nameless 100 x 100 one.
MySprite* kvo_CreateMySprite(std::string_view name, ClickCallback callback, EClickEffect effect = EClickEffect::Shrink);
/// A button that shows a tinted nine-slice.
MySprite* kvo_Create9ScaleMySprite(Size size, NineSlice* nineSlice, ClickCallback callback, EClickEffect effect,
                                   Colour colour = colours::white);

} // namespace kestrune
