/*
 * Keeps the tree of nodes: their places, their order, their coming and going, and the walk that
 * draws them. A parent owns its children through a list sorted by depth, while a child knows its
 * parent by a plain pointer. Adding a child detaches it from its old parent, links it here and
 * enters it if this node is running. Removal exits the branch first, then unlinks it, then stops
 * its actions and timers.
 */
#include "engine/core/node.h"

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// Not atomic, so nodes must be created and destroyed on one thread.
int liveNodes = 0;

} // namespace

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    --liveNodes;
    stopAllActions();
    // A child that is held elsewhere outlives this node and must not keep pointing to it.
    for (const auto& child : mChildren)
        child->mParent = nullptr;
}

int Node::liveCount()
{
    return liveNodes;
}

Affine Node::transformToParent() const
{
    Affine transform{.a = mScale.x, .d = mScale.y};
    if (mRotation != 0) {
        const float radians = mRotation * (std::numbers::pi_v<float> / 180);
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // The signs make the turn clockwise with y up: at 90 degrees and scale 1, (1, 0) goes to
        // (0, -1).
        transform = {cosine * mScale.x, -sine * mScale.x, sine * mScale.y, cosine * mScale.y};
    }
    const Vec2 pivot = getContentSize().at(mAnchor.x, mAnchor.y);
    // Places the corner so that the pivot lands on the position. A 100 x 50 node at (200, 100),
    // centred and scaled by 2, has its pivot (50, 25) mapped to (100, 50), which leaves the corner
    // at (100, 50).
    const Vec2 corner = (mIgnoresAnchor ? mPosition + pivot : mPosition) - transform.apply(pivot);
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Affine Node::transformToWorld() const
{
    return mParent ? mParent->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::isShown() const
{
    return mVisible && (!mParent || mParent->isShown());
}

bool Node::isShownAt(Vec2 world) const
{
    return mVisible && (!mParent || (!mParent->clipsAway(world) && mParent->isShownAt(world)));
}

void Node::setOpacity(int opacity)
{
    // Clamped before narrowing, or 300 would wrap round to 44.
    mOpacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

int Node::getDisplayedOpacity() const
{
    // The product runs up the tree until a parent does not cascade: 128 under a cascading 128
    // shows as 64.
    return mParent && mParent->mCascadesOpacity ? mOpacity * mParent->getDisplayedOpacity() / 255 : mOpacity;
}

void Node::addChild(Node* child)
{
    if (child) addChild(child, child->mDepth);
}

void Node::addChild(Node* child, int depth)
{
    if (!child) return;
    child->detachFromParent();
    child->mParent = this;
    child->mDepth = depth;
    insertByDepth(child);
    // Comes last, so that the hooks already find the node linked to its parent.
    if (mRunning) child->enter();
}

void Node::insertByDepth(Ref<Node> child)
{
    // Goes behind its equals: a new 0 among depths 0, 0, 5 becomes the third child.
    const auto place = std::ranges::upper_bound(mChildren, child->mDepth, {}, [](const auto& c) { return c->mDepth; });
    mChildren.insert(place, std::move(child));
}

void Node::setDepth(int depth)
{
    if (std::exchange(mDepth, depth) == depth || !mParent) return;
    // The parent's reference may be the only one, and the erase drops it.
    Ref<Node> self = this;
    std::erase(mParent->mChildren, this);
    mParent->insertByDepth(std::move(self));
}

Node* Node::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(mChildren, [name](const auto& child) { return child->mName == name; });
    return found == mChildren.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const
{
    const auto found = std::ranges::find_if(mChildren, [tag](const auto& child) { return child->mTag == tag; });
    return found == mChildren.end() ? nullptr : found->get();
}

void Node::detachFromParent()
{
    if (!mParent) return;
    // Keeps the node alive past the erase below, until the release pool lets it go.
    retain();
    releaseLater();
    exit();
    // The exit hooks may have detached the node already, so the parent is read again.
    if (Node* parent = std::exchange(mParent, nullptr)) std::erase(parent->mChildren, this);
}

void Node::removeFromParent()
{
    if (!mParent) return;
    detachFromParent();
    stopBranch();
}

void Node::removeChildByName(std::string_view name)
{
    if (Node* child = getChildByName(name)) child->removeFromParent();
}

void Node::removeAllChildren()
{
    // A hook of an earlier child may have removed or moved this one.
    for (const auto& child : std::vector(mChildren))
        if (child->mParent == this) child->removeFromParent();
}

// Hooks may add and remove anything, so both walks go over a copy and check again at each step.
void Node::enter()
{
    if (std::exchange(mRunning, true)) return;
    for (const auto& child : std::vector(mChildren))
        if (mRunning && child->mParent == this) child->enter();
    // The flag pairs the hooks. A child's hook may have taken this node out and in again, in which
    // case onEnter has already run; and onExit runs only after an onEnter.
    if (mRunning && !std::exchange(mEnterHookRan, true)) onEnter();
}

void Node::exit()
{
    if (!std::exchange(mRunning, false)) return;
    ++mExitCount;
    for (const auto& child : std::vector(mChildren))
        if (child->mParent == this) child->exit();
    if (std::exchange(mEnterHookRan, false)) onExit();
}

void Node::stopBranch()
{
    stopAllActions();
    unscheduleAll();
    for (const auto& child : mChildren)
        child->stopBranch();
}

void Node::runAction(const Action& action, int tag)
{
    // Stopping by tag only clears the target, which is safe during a walk over the list; the dead
    // entries are swept here.
    std::erase_if(mActions, [](const auto& running) { return !running->target; });
    mActions.push_back(std::make_shared<RunningAction>(RunningAction{this, tag, action.start()}));
    startAction(mActions.back());
}

void Node::stopActionsByTag(int tag)
{
    for (const auto& running : mActions)
        if (running->tag == tag) running->target = nullptr;
}

void Node::stopAllActions()
{
    for (const auto& running : std::exchange(mActions, {}))
        running->target = nullptr;
}

bool Node::hasRunningActions() const
{
    return std::ranges::any_of(mActions, [](const auto& running) { return running->target != nullptr; });
}

void Node::setTouchListener(TouchListener listener)
{
    mTouchListener = std::make_shared<TouchListener>(std::move(listener));
}

void Node::setKeyListener(KeyListener listener)
{
    mKeyListener = std::make_shared<KeyListener>(std::move(listener));
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld)
{
    if (!mVisible) return;
    drawBranch(renderer, parentToWorld * transformToParent());
}

void Node::drawBranch(Renderer& renderer, const Affine& toWorld)
{
    std::size_t next = 0;
    // Relies on the depth order: the negative depths form the front of the list, and the second
    // loop carries on where this one stops.
    for (; next < mChildren.size() && mChildren[next]->mDepth < 0; ++next)
        mChildren[next]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next < mChildren.size(); ++next)
        mChildren[next]->visit(renderer, toWorld);
}

Layer::Layer()
{
    setIgnoresAnchor(true);
    Node::setAnchorPoint(Anchor::Centre);
    // Read once, so a later change of the design size does not resize layers that already exist.
    Node::setContentSize(windowSize());
}

} // namespace kestrune
