#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// A window onto a larger container, moved by dragging or by the wheel. It is placed by its bottom-left corner, and
/// its own content size is that of the window. The offset is the container's position: y = view - content is the top.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    /// Without a container it makes a plain one.
    ScrollView(Size viewSize, Direction direction, Node* container = nullptr);

    Node& getContainer() const { return *mContainer; }
    Size getViewSize() const { return getContentSize(); }
    Size getContainerSize() const { return mContainer->getContentSize(); }
    void setContainerSize(Size size) { mContainer->setContentSize(size); }

    Vec2 getContentOffset() const { return mContainer->getPosition(); }
    /// At once, and also beyond the ends.
    void setContentOffset(Vec2 offset);
    void glideTo(Vec2 offset, float seconds, Easing easing = ease::quadraticOut);
    /// The nearest offset that shows nothing beyond the content.
    Vec2 clampOffset(Vec2 offset) const;
    /// To the top, or to the left end.
    void scrollToStart();

    /// The wheel works either way.
    void setDraggable(bool draggable) { mDraggable = draggable; }

    // For an owner that drags the view itself; the release lets it coast and spring back.
    void beginDrag();
    void dragBy(Vec2 delta);
    void endDrag();

    void update(float seconds) override;

protected:
    bool isVertical() const { return mDirection == Direction::Vertical; }
    virtual void onScrolled() {}
    /// A finger came down and went up again without dragging.
    virtual void onTapped(Vec2 /*world*/) {}
    void onExit() override;
    void drawBranch(Renderer& renderer, const Affine& toWorld) override;
    bool clipsAway(Vec2 world) const override { return !containsWorldPoint(world); }

private:
    bool takesInputAt(Vec2 world) const { return containsWorldPoint(world) && isShownAt(world); }
    Vec2 alongAxis(Vec2 vector) const { return isVertical() ? Vec2{0, vector.y} : Vec2{vector.x, 0}; }
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    bool onWheel(Vec2 location, float notches);
    void coast(float seconds);
    void stopMoving();
    void moveContainer(Vec2 offset);

    Direction mDirection;
    Ref<Node> mContainer;
    bool mDraggable = true;
    bool mHeld = false;
    bool mDragged = false;
    Vec2 mMovedThisFrame;
    Vec2 mVelocity; ///< points per second
};

} // namespace kestrune
