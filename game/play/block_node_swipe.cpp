/*
 * Turns a tile into one that is played by a swipe, and closes touches that end without a lift. A
 * touch on such a tile is only remembered at first; once a move goes the right way, onTouchMoveDir
 * plays the stored touch as a tap and onTouchMoveEnd finishes it. An oblique tile also uses
 * onTouchMoveEnd, when the finger has been off its path too long.
 */
#include "game/play/block_node.h"
#include "game/ui/layout.h"

namespace kestrune {

namespace {

constexpr char holdUpdate[] = "onLongNoteUpdate";
constexpr float arrowFlight = 600;         // points
constexpr float arrowFlightSeconds = 0.2f; // the arrow shows for 0.06 s, stays 0.08 s and fades for 0.06 s

// Must agree with arrowFlightOffset: the picture points up when unrotated, and up is the default
// flight.
float arrowRotation(CLICK_MOVE_DIR dir)
{
    switch (dir) {
    case CLICK_MOVE_DIR::Left: return -90;
    case CLICK_MOVE_DIR::Right: return 90;
    case CLICK_MOVE_DIR::Down: return 180;
    default: return 0;
    }
}

Vec2 arrowFlightOffset(CLICK_MOVE_DIR dir)
{
    switch (dir) {
    case CLICK_MOVE_DIR::Left: return {-arrowFlight, 0};
    case CLICK_MOVE_DIR::Right: return {arrowFlight, 0};
    case CLICK_MOVE_DIR::Down: return {0, -arrowFlight};
    default: return {0, arrowFlight};
    }
}

} // namespace

void BlockNode::setBlockMoveDir(CLICK_MOVE_DIR dir)
{
    const int value = static_cast<int>(dir);
    if (value < 1 || value > 4) return;
    mMoveDir = dir;
    place(*this, kvo_CreateSprite("newblock/jt_1.png"),
          {.at = {0, mUnitHeight * (mTilesCount - 0.5f)},
           .anchor = Anchor::Centre,
           .depth = 101,
           .name = "mMoveDirSp",
           .rotation = arrowRotation(dir)});
    if (Sprite* pic = mBlockSp) {
        const Vec2 scale{pic->getScaleX(), pic->getScaleY()};
        pic->setPicture(mSkin.picIndex == 1 ? "newblock/wf1_pic_jian.png" : "newblock/wf1_pic_dy_jian.png");
        // Puts the old scale back after the picture changes.
        pic->setScale(scale.x, scale.y);
    }
    removeChildByName("mActivityPropSp");
    mIsActivityProp = false;
}

void BlockNode::onTouchMoveDir(CLICK_MOVE_DIR dir)
{
    // TouchBegin set this flag while waiting for the swipe; left on, it would make TouchBeginImp
    // return before playing the tile.
    mIsTouched = false;
    onTouchBeginCallback(mMoveBeginPos);
    flyArrow(dir);
}

void BlockNode::flyArrow(CLICK_MOVE_DIR dir)
{
    auto* arrow = getChildByName<Sprite>("mMoveDirSp");
    if (!arrow) return;
    const float rotation = arrow->getRotation();
    arrow->setRotation(0);
    arrow->setOpacity(0);
    // The copy belongs to the scene, not the tile, and removes itself after its flight.
    Sprite* flying = addToScene(kvo_CreateSprite("newblock/jiantou_anya1.png"), 1000);
    if (!flying->getParent()) return;
    flying->setPosition(arrow->toWorld(centre(*arrow)));
    flying->setRotation(rotation);
    flying->setOpacity(0);
    const float width = flying->getWidth();
    flying->runAction(
        act::sequence({act::together({act::moveBy(arrowFlightSeconds, arrowFlightOffset(dir)),
                                      act::scaleTo(arrowFlightSeconds, width > 0 ? mUnitHeight / width : 1.0f)}),
                       act::removeSelf()}));
    flying->runAction(act::sequence({act::fadeIn(0.06f), act::delay(0.08f), act::fadeOut(0.06f)}));
}

void BlockNode::onTouchMoveEnd()
{
    mIsTouched = false;
    // The end is sent once; a lost oblique path is also dimmed.
    if (!mIsTouchEnded && mTouchEndCallback) sendTouchEnd(mBlockType == BLOCK_TYPE::Oblique);
    unschedule(holdUpdate);
    removeListener();
}

} // namespace kestrune
