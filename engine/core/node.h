#pragma once

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/core/listeners.h"
#include "engine/core/object.h"

namespace kestrune {

class Renderer;
struct RunningAction;

/// A member of the scene graph. Its position counts from its parent's bottom-left corner.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // Place and shape
    Vec2 getPosition() const { return mPosition; }
    float getPositionX() const { return mPosition.x; }
    float getPositionY() const { return mPosition.y; }
    void setPosition(Vec2 position) { mPosition = position; }
    void setPositionX(float x) { mPosition.x = x; }
    void setPositionY(float y) { mPosition.y = y; }
    Vec2 getAnchorPoint() const { return mAnchor; }
    virtual void setAnchorPoint(Vec2 anchor) { mAnchor = anchor; }
    /// When set, the position is that of the bottom-left corner and the anchor only centres scale and rotation.
    void setIgnoresAnchor(bool ignores) { mIgnoresAnchor = ignores; }
    virtual Size getContentSize() const { return mSize; }
    virtual void setContentSize(Size size) { mSize = size; }
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    float getScale() const { return mScale.x; }
    float getScaleX() const { return mScale.x; }
    float getScaleY() const { return mScale.y; }
    void setScale(float scale) { mScale = {scale, scale}; }
    void setScale(float x, float y) { mScale = {x, y}; }
    void setScaleX(float x) { mScale.x = x; }
    void setScaleY(float y) { mScale.y = y; }
    /// Degrees, clockwise.
    float getRotation() const { return mRotation; }
    void setRotation(float degrees) { mRotation = degrees; }

    // Spaces
    Affine transformToParent() const;
    Affine transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return transformToWorld().applyInverse(world); }
    /// In the parent's space.
    Rect getBoundingBox() const { return transformToParent().apply(Rect{{}, getContentSize()}); }
    Rect getWorldBox() const { return transformToWorld().apply(Rect{{}, getContentSize()}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, getContentSize()}.contains(toLocal(world)); }

    // Look
    bool isVisible() const { return mVisible; }
    virtual void setVisible(bool visible) { mVisible = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// Shown, and no ancestor cuts that point of the window away.
    bool isShownAt(Vec2 world) const;
    /// 0 to 255.
    int getOpacity() const { return mOpacity; }
    virtual void setOpacity(int opacity);
    /// Makes this node's opacity apply to its children as well.
    void setCascadesOpacity(bool cascades) { mCascadesOpacity = cascades; }
    int getDisplayedOpacity() const;
    Colour getColour() const { return mColour; }
    virtual void setColour(Colour colour) { mColour = colour; }

    // Identity
    const std::string& getName() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

    // Tree
    Node* getParent() const { return mParent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return mChildren; }
    /// Keeps the child's own depth. A null child is ignored; one that has a parent moves here.
    void addChild(Node* child);
    void addChild(Node* child, int depth);
    int getDepth() const { return mDepth; }
    void setDepth(int depth);
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// Null as well when the child is of another type.
    template <typename T>
    T* getChildByName(std::string_view name) const
    {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <typename T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// Stops the actions and timers of the whole branch, which is freed at the end of the frame unless held.
    void removeFromParent();
    /// Leaves the parent but keeps actions and timers, which wait for the next entry.
    void detachFromParent();
    /// Does nothing when there is no such child.
    void removeChildByName(std::string_view name);
    void removeAllChildren();
    /// Whether it is in the running scene.
    bool isRunning() const { return mRunning; }
    bool isTimeRunning() const override { return mRunning; }

    // Actions
    void runAction(const Action& action, int tag = -1);
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool hasRunningActions() const;

    // Input: a node has at most one listener of each kind, which hears only while the node is in the scene.
    void setTouchListener(TouchListener listener);
    void removeTouchListener() { mTouchListener.reset(); }
    const std::shared_ptr<TouchListener>& getTouchListener() const { return mTouchListener; }
    void setKeyListener(KeyListener listener);
    void removeKeyListener() { mKeyListener.reset(); }
    const std::shared_ptr<KeyListener>& getKeyListener() const { return mKeyListener; }
    /// Changes whenever the node leaves the scene, which ends the gestures it had claimed.
    unsigned getExitCount() const { return mExitCount; }

    /// Draws the branch, if visible.
    void visit(Renderer& renderer, const Affine& parentToWorld);

    /// How many nodes exist, in the scene or not.
    static int liveCount();

protected:
    /// Runs after the children that the node already has have entered.
    virtual void onEnter() {}
    /// Runs after the children have left.
    virtual void onExit() {}
    /// The node's own picture.
    virtual void draw(Renderer&, const Affine& /*toWorld*/) {}
    /// The children behind, the own picture, the children in front. Nodes that clip wrap this.
    virtual void drawBranch(Renderer& renderer, const Affine& toWorld);
    /// Whether children are cut away at that point of the window.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }

private:
    friend class Director;

    void enter();
    void exit();
    void stopBranch();
    void insertByDepth(Ref<Node> child);

    Vec2 mPosition;
    Vec2 mAnchor;
    Vec2 mScale{1, 1};
    Size mSize;
    float mRotation = 0;
    Colour mColour;
    std::uint8_t mOpacity = 255;
    bool mVisible = true;
    bool mIgnoresAnchor = false;
    bool mCascadesOpacity = false;
    bool mRunning = false;
    bool mEnterHookRan = false;
    int mDepth = 0;
    int mTag = -1;
    unsigned mExitCount = 0;
    std::string mName;
    Node* mParent = nullptr;
    std::vector<Ref<Node>> mChildren;
    std::vector<std::shared_ptr<RunningAction>> mActions;
    std::shared_ptr<TouchListener> mTouchListener;
    std::shared_ptr<KeyListener> mKeyListener;
};

/// A window-sized node that is placed by its corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director runs.
class Scene : public Layer {};

} // namespace kestrune
