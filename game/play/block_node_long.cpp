/*
 * Builds a held tile from stacked segments and runs the hold on it. `initLongBlock` lays two full
 * picture sets on top of each other, one shown and one transparent, so that a cross-fade can swap
 * the look without rebuilding. A touch sets the bar at its height, the frame update raises it at
 * the scroll speed, and reaching the finish pays the reward and sends the touch end.
 * `mNormalTileNum`, set while building, decides whether a bar is shown and which tags are faded,
 * so building must come before any hold. `mIsTouchEnded` keeps the end from being sent twice.
 */
#include "engine/graphics/armature.h"
#include "engine/graphics/particle_system.h"
#include "game/play/block_node.h"
#include "game/play/block_node_rules.h"
#include "game/songs/skins.h"
#include "game/state/device_manager.h"
#include "game/state/game_data.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"

#include <cmath>

namespace kestrune {

namespace {

// Segment i has tag 100 + i in the shown set and 50 + i in the transparent one, so 103 and 53 are
// the same place in the stack. This holds only below 50 segments: 50 + 50 would collide with the
// base picture's tag.
constexpr int pictureTag = 100;
constexpr int normalSetTag = 50; // the hidden second picture set of a long tile
constexpr int barDepth = 111;
constexpr int completedBarOpacity = 50;
constexpr float defaultCrossFade = 0.5f; // seconds
constexpr char holdUpdate[] = "onLongNoteUpdate";

} // namespace

// Expects the unit size and tile count to be set. The QTE mode only swaps which of the two picture
// sets is shown first.
void BlockNode::initLongBlock()
{
    const bool qte = gameData().getIsStartQTEModel();
    const int longIndex = qte ? 1 : 2;
    const int normalIndex = qte ? 2 : 1;
    // Must be set before `initLongBlockPressNode` runs, which picks the bar pictures by it.
    mSkin.picIndex = longIndex;
    if (getHeight() <= 0) setContentSize({mUnitWidth, mUnitHeight * mTilesCount});

    Sprite* base = kvo_CreateSprite(picture("gameSc/wf{}_pic_{}.png", longIndex));
    const float baseWidth = base->getWidth();
    const float xScale = baseWidth > 0 ? mUnitWidth / baseWidth : 1;
    // The base itself is transparent: it gives the size and carries the foot pictures of both
    // sets, "file" shown and "filed" not.
    place(*this, base, {.at = {0, 0}, .anchor = Anchor::BottomCentre, .depth = 100, .tag = pictureTag, .opacity = 0});
    base->setScaleX(xScale);
    mBlockSp = base;
    place(*base, kvo_CreateSprite(picture("gameSc/wf{}_pic_{}_1.png", normalIndex)),
          {.at = centre(*base), .depth = 100, .name = "filed", .opacity = 0});
    place(*base, kvo_CreateSprite(picture("gameSc/wf{}_pic_{}_1.png", longIndex)),
          {.at = centre(*base), .depth = 100, .name = "file"});

    const std::string longMiddle = picture("gameSc/wf{}_pic_{}_2.png", longIndex);
    const std::string normalMiddle = picture("gameSc/wf{}_pic_{}_2.png", normalIndex);
    const tile_rules::Stack stack =
        tile_rules::longStack(mUnitHeight, mTilesCount, frames::load(longMiddle).size().height, false);
    // Spreads the pieces over the whole tile: 3 rows of 200 points over 4 units put a piece every
    // 150 points.
    const float step = stack.units > 0 ? mUnitHeight * mTilesCount / stack.units : mUnitHeight;
    mNormalTileNum = stack.segments;
    const float baseY = base->getPositionY();
    auto addSegment = [&](const std::string& name, int tag, int depth, int opacity, std::string_view nodeName) {
        Sprite* piece = place(*this, kvo_CreateSprite(name),
                              {.at = {0, (tag % normalSetTag) * step + baseY},
                               .anchor = Anchor::BottomCentre,
                               .depth = depth,
                               .name = nodeName,
                               .tag = tag,
                               .opacity = opacity});
        piece->setScaleX(xScale);
        return piece;
    };
    // Index 0 is the base and the last index the top, so 5 whole pieces give middles 1 to 3 and a
    // top at 4. With fewer than 3 there are no middles and the top sits at 1. Depth falls with
    // height (99, 98, 97, then 96), so each piece overlaps the one above it.
    if (stack.whole >= 3)
        for (int i = 1; i <= stack.whole - 2; ++i) {
            addSegment(normalMiddle, normalSetTag + i, 49 - (i - 1), 0, {});
            addSegment(longMiddle, pictureTag + i, 99 - (i - 1), 255, {});
        }
    const int top = stack.whole < 3 ? 1 : stack.whole - 1;
    // Only the tops are scaled in height, and from their foot, so the middles keep their full
    // size.
    addSegment(picture("gameSc/wf{}_pic_{}_3.png", normalIndex), normalSetTag + top, 50 - top, 0, "taild")
        ->setScaleY(stack.topScale());
    addSegment(picture("gameSc/wf{}_pic_{}_3.png", longIndex), pictureTag + top, 100 - top, 255, "tail")
        ->setScaleY(stack.topScale());

    // A callback set before this point is kept and replaces the built-in cross-fade.
    if (!mLongUpdateCallback) mLongUpdateCallback = [this](Object* payload) { crossFade(payload); };
    initLongBlockPressNode(this);
    mBarSp = getChildByName<Sprite>("pBar");
    mBarTopSp = getChildByName<Sprite>("pBarTop");
    if (mBarSp) mBarSp->setVisible(false);
    if (mBarTopSp) {
        mBarTopSp->setVisible(false);
        mBarTopAni = mBarTopSp->getChildByName<Armature>("pBarFinishAnim");
        if (mBarTopAni) mBarTopAni->setVisible(false);
    }
    mHoldOffset = 0;
}

// Returns nothing: callers find the parts by the names "pBar", "pBarTop" and "pBarFinishAnim". The
// last is left out on low-memory devices or when the skin's files are lacking, so it must be
// tested for null.
void BlockNode::initLongBlockPressNode(Node* node)
{
    if (!node) return;
    Sprite* bar = place(*node, kvo_CreateSprite(picture("gameSc/wf{}_pic_tx_{}_2.png", mSkin.picIndex)),
                        {.at = {0, 0}, .anchor = Anchor::BottomCentre, .depth = barDepth, .name = "pBar"});
    bar->setContentSize({bar->getWidth(), 1});
    Sprite* top = place(*node, kvo_CreateSprite(picture("gameSc/wf{}_pic_tx_{}_1.png", mSkin.picIndex)),
                        {.at = {0, 0}, .anchor = Anchor::BottomCentre, .depth = barDepth, .name = "pBarTop"});
    // Three quarters of the picture's width are fitted to the lane plus one point: a 269 point
    // lane and a 200 point picture give 270 / 150 = 1.8.
    if (top->getWidth() > 0) top->setScale((mUnitWidth + 1) / (0.75f * top->getWidth()));
    if (!mSkin.url || DeviceManager::getInstance()->isLowMemoryDevice()) return;
    const bool qte = gameData().getIsStartQTEModel();
    const std::string& file = qte ? mSkin.url->getLBlockBarTopPlist2() : mSkin.url->getLBlockBarTopPlist1();
    const std::string& name = qte ? mSkin.url->getLBlockBarTopPlName2() : mSkin.url->getLBlockBarTopPlName1();
    if (!tile_rules::isNamed(file) || !tile_rules::isNamed(name) || !gameData().isHaveFileDataStr(file) ||
        !gameData().isHaveFileDataStr(name))
        return;
    // The armature is made by name from this file's data, so the file has to be loaded first.
    armatures::addFile(file);
    place(*top, make<Armature>(name), {.at = perVec(*top, 0.5f, 1), .name = "pBarFinishAnim"});
}

// The payload may carry the duration in seconds; null or another type falls back to the default.
void BlockNode::crossFade(Object* payload)
{
    const auto* seconds = dynamic_cast<CCFloatRef*>(payload);
    const float d = seconds ? seconds->value : defaultCrossFade;
    auto fade = [d](Node* node, int opacity) {
        if (node) node->runAction(act::fadeTo(d, opacity));
    };
    if (mBlockSp) {
        fade(mBlockSp->getChildByName("file"), 0);
        fade(mBlockSp->getChildByName("filed"), 255);
    }
    if (mNormalTileNum > 2)
        for (int i = 1; i <= mNormalTileNum - 2; ++i) {
            fade(getChildByTag(pictureTag + i), 0);
            fade(getChildByTag(normalSetTag + i), 255);
        }
    fade(getChildByName("tail"), 0);
    fade(getChildByName("taild"), 255);
}

void BlockNode::updateLongBlock(Object* payload)
{
    if (!mLongUpdateCallback) return;
    // Called through a copy, so a callback that replaces itself does not destroy the function
    // while it runs.
    const PayloadCallback update = mLongUpdateCallback;
    update(payload);
}

// A tile of one segment is merely dimmed and shows no bar; a longer one gets the bar from its foot
// up to the start height. The frame update is scheduled in both cases.
void BlockNode::startHold(Vec2 point)
{
    if (mNormalTileNum <= 1) {
        if (mBlockSp) mBlockSp->setOpacity(60);
    } else if (Sprite* top = mBarTopSp) {
        const float y = tile_rules::holdStartY(point.y, getHeight(), mHoldOffset);
        top->setVisible(true);
        top->setPositionY(y);
        if (Armature* finish = mBarTopAni) {
            finish->setVisible(true);
            if (finish->hasMovement("Animation1")) finish->play("Animation1");
        }
        if (Sprite* bar = mBarSp) {
            bar->setVisible(true);
            bar->setContentSize({mUnitWidth, y});
        }
        if (ParticleSystem* particles = mBarPar) {
            particles->setVisible(true);
            particles->setPositionY(y);
        }
    }
    schedule(holdUpdate, 0, [this](float dt) { onLongNoteUpdate(dt); });
    onSpecialTouchBeginImp();
    mHoldY = point.y;
}

void BlockNode::onLongNoteUpdate(float dt)
{
    if (mIsTouchEnded) return;
    if (mBlockType == BLOCK_TYPE::Oblique) {
        onObliqueUpdate(dt);
        return;
    }
    const float step = gameData().getBlockMoveSpeed() * mAddSpeed * dt;
    float top = 0;
    float test = 0;
    if (mBarTopSp) {
        top = mBarTopSp->getPositionY() + step;
        // Tests the height before this frame's step, so the frame that crosses the finish is still
        // drawn and the next one completes the hold.
        test = mHoldOffset + mBarTopSp->getPositionY();
    }
    if (tile_rules::isHoldComplete(test, getHeight())) {
        completeHold();
        return;
    }
    if (mClickAni && mNormalTileNum >= 2) mClickAni->setPositionY(top + 80);
    if (mBarPar) mBarPar->setPositionY(top);
    if (mBarTopSp) mBarTopSp->setPositionY(top);
    // Five points more than the tip's height, so that the bar reaches under the tip and leaves no
    // gap.
    if (mBarSp) mBarSp->setContentSize({mUnitWidth, top + 5});
    mHoldY += step;
    onSpecialLongNoteUpdate();
}

// The order matters: the reward reads the tip's position on an oblique tile, so it comes before
// the tip is discarded, and the touch end comes last, so that its receiver finds the hold points
// already in the score.
void BlockNode::completeHold()
{
    addLongScore();
    discard(mBarTopSp);
    discard(mBarPar);
    if (Sprite* bar = mBarSp) {
        bar->setContentSize({mUnitWidth, getHeight()});
        setUpdateLongBlockOpacity(0);
        bar->setOpacity(completedBarOpacity);
    }
    if (mClickAni) mClickAni->setOpacity(completedBarOpacity);
    finishHold();
}

void BlockNode::finishHold()
{
    if (!mIsTouchEnded) {
        // Set before the callback, so that a call coming back in from it does not send the end
        // again.
        mIsTouchEnded = true;
        if (mTouchEndCallback) {
            const TileCallback ended = mTouchEndCallback;
            ended(this);
        }
    }
    onSpecialTouchEnd();
    unschedule(holdUpdate);
}

// Stops running fades first, which would otherwise overwrite the new opacity on the next frame.
void BlockNode::setUpdateLongBlockOpacity(int opacity)
{
    auto set = [opacity](Node* node) {
        if (!node) return;
        node->stopAllActions();
        node->setOpacity(opacity);
    };
    if (!mBlockSp) return;
    set(mBlockSp->getChildByName("file"));
    set(mBlockSp->getChildByName("filed"));
    const float baseHeight = mBlockSp->getHeight();
    // Also changes the count that `needLongPress` reads. It rounds down: 600 points over a 250
    // point base give 2.
    if (baseHeight > 0) mNormalTileNum = static_cast<int>(std::trunc(mUnitHeight * mTilesCount / baseHeight));
    for (int i = 1; i <= mNormalTileNum - 2; ++i) {
        set(getChildByTag(pictureTag + i));
        set(getChildByTag(normalSetTag + i));
    }
    const int top = mNormalTileNum < 3 ? 1 : mNormalTileNum - 1;
    set(getChildByTag(pictureTag + top));
    set(getChildByTag(normalSetTag + top));
}

void BlockNode::addLongScore()
{
    mScore += tile_rules::holdPoints;
    Vec2 at{0, getHeight() + 50};
    if (mBlockType == BLOCK_TYPE::Oblique && mBarTopSp) at = mBarTopSp->getPosition() + Vec2{0, 50};
    MySelfLabelTTF* label = place(*this, textLabel("+2", 70), {.at = at, .depth = 100, .colour = colours::white});
    label->runAction(act::fadeOut(0.4f));
    countNotes(2);
}

// Adds to the stored score, so a second call would count the judgement again.
int BlockNode::getScore()
{
    mScore += tile_rules::judgementPoints(mClickType);
    return mScore;
}

// False until the tile is built, as the segment count is still 0.
bool BlockNode::needLongPress() const
{
    return mNormalTileNum >= 2 && tile_rules::isHoldKind(mBlockType);
}

// Distance left to the finish divided by the bar's speed: 800 points at 400 a second take 2 s. A
// zero speed answers 0 instead of dividing by it, and a touch already past the finish also gives
// 0.
float BlockNode::holdSeconds(float touchY) const
{
    const float rate = gameData().getBlockMoveSpeed() * mAddSpeed;
    if (!needLongPress() || rate <= 0) return 0;
    const float from = mBarTopSp ? tile_rules::holdStartY(touchY, getHeight(), mHoldOffset) : 0;
    return std::max(0.0f, getHeight() - tile_rules::holdFinishMargin - mHoldOffset - from) / rate;
}

} // namespace kestrune
