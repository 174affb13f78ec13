/*
 * Runs the teaching hand of the first game and its demonstration of a long press. The hand either
 * stands still, taps in a loop, or drives the demonstration, which grows a copy of the hold bar on
 * the tile's main picture. That demonstration is a cycle: `startLongBlockPress` presses the hand
 * down and then schedules the frame update, which raises the bar to its limit, unschedules itself
 * and starts the next press. The cycle ends when the tile has been played or the hand is gone, so
 * the hand must be shown before the demonstration is asked for.
 */
#include "engine/graphics/armature.h"
#include "engine/graphics/particle_system.h"
#include "game/play/block_node.h"
#include "game/play/block_node_rules.h"
#include "game/songs/skins.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"

#include <fmt/format.h>

namespace kestrune {

namespace {

constexpr char pressUpdate[] = "onGuideLongPressUpdate";
constexpr float handRestScale = 0.8f;
constexpr float handRestRotation = 30;
constexpr int handRestOpacity = 100;

/// The hand comes down onto the tile.
Action handPress()
{
    return act::together({act::scaleTo(0.5f, 1), act::rotateTo(0.5f, 0), act::fadeTo(0.5f, 255)});
}

void restHand(Sprite& hand)
{
    hand.setScale(handRestScale);
    hand.setRotation(handRestRotation);
    hand.setOpacity(handRestOpacity);
}

} // namespace

// The main picture must exist, since its height places the hand. With a bottom right anchor at x =
// one hand width, the unscaled hand spans from the lane's middle to the right. A 300 point picture
// and a 120 point hand give a foot at 150 - 120 + 36 = 66.
void BlockNode::showGuideHand(bool still)
{
    if (mGuideHandSp || !mBlockSp) return;
    Sprite* hand = kvo_CreateSprite("loading/hand_L.png");
    const Size handSize = hand->getContentSize();
    const float pictureHeight = mBlockSp->getContentSize().height;
    place(*this, hand,
          {.at = {handSize.width, pictureHeight / 2 - handSize.height + 36},
           .anchor = Anchor::BottomRight,
           .depth = 300});
    restHand(*hand);
    mGuideHandSp = hand;
    if (still) return;
    const auto tap = whileAlive(*this, [this] { clickEventTx({0, mStartPicHalfH}, false); });
    // One round lasts 1.8 s: 0.5 to press, 1 held down, 0.3 to lift. The tap effect fires at the
    // start of the held second, because the delay and the call run together.
    hand->runAction(act::loop({handPress(), act::together({act::delay(1), act::call(tap)}),
                               act::together({act::scaleTo(0.3f, 1.2f), act::rotateTo(0.3f, handRestRotation),
                                              act::fadeTo(0.3f, handRestOpacity)})}));
}

void BlockNode::hideGuideHand()
{
    if (Sprite* hand = mGuideHandSp) hand->stopAllActions();
    discard(mGuideHandSp);
    discard(mGuideMaskSp);
}

void BlockNode::showGuideHandMask()
{
    const Sprite* hand = mGuideHandSp;
    if (!hand || !hand->getParent()) return;
    // Height grows by 1.2 * 1.7 = 2.04 in all: a 100 by 100 hand gives a 120 by 204 window. The
    // anchor is kept, so the extra goes left and up.
    Size size = hand->getContentSize() * 1.2f;
    size.height *= 1.7f;
    const Vec2 world = hand->getParent()->toWorld(hand->getPosition());
    const Vec2 anchor = hand->getAnchorPoint();
    const Vec2 origin = world - Vec2{size.width * anchor.x, size.height * anchor.y};
    auto* rectangle = make<CCDownLoadRef>(
        0.0f, fmt::format("{:.0f};{:.0f};{:.0f};{:.0f}", origin.x, origin.y, size.width, size.height));
    notify(notice::showGuideMask, rectangle);
}

void BlockNode::showGuideLongPress()
{
    Sprite* pic = mBlockSp;
    if (!pic) return;
    // Stays hidden until the first press ends. As a child of the picture it moves and scales with
    // it.
    Node* demo = place(*pic, make<Node>(),
                       {.at = {pic->getWidth() / 2, 0}, .depth = 200, .name = "guideLongPress", .hidden = true});
    initLongBlockPressNode(demo);
    auto* bar = demo->getChildByName<Sprite>("pBar");
    auto* top = demo->getChildByName<Sprite>("pBarTop");
    if (bar) bar->setOpacity(200);
    if (top) top->setOpacity(200);
    const bool qteLook = gameData().getIsStartQTEModelTx();
    std::string particles;
    if (mSkin.url && (qteLook || mBlockType != BLOCK_TYPE::Start))
        particles = qteLook ? mSkin.url->getLBlockPlistUrl2() : mSkin.url->getLBlockPlistUrl1();
    if (top && tile_rules::isNamed(particles) && mNormalTileNum > 1) {
        const float scale = mSkin.imgId >= 1 && mSkin.imgId <= 3 ? 1.8f : 1.0f;
        place(*top, make<ParticleSystem>(particles),
              {.at = {top->getWidth() / 2, 0.88f * top->getHeight() - 20},
               .depth = 1,
               .name = "progressBarTx2",
               .scale = scale});
    }
    startLongBlockPress();
}

// Needs the hand's old actions stopped first, or a tap loop would go on pulling at the same scale,
// rotation and opacity.
void BlockNode::startLongBlockPress()
{
    Sprite* hand = mGuideHandSp;
    if (!hand || mIsPlayed || !mBlockSp) return;
    restHand(*hand);
    Node* demo = mBlockSp->getChildByName("guideLongPress");
    if (demo) demo->setVisible(false);
    hand->stopAllActions();
    hand->runAction(act::sequence({handPress(), act::call(whileAlive(*this, [this] {
                                       // Looked up again because half a second has passed since
                                       // the press began, and the picture may have gone.
                                       Node* shown = mBlockSp ? mBlockSp->getChildByName("guideLongPress") : nullptr;
                                       if (!shown) return;
                                       shown->setVisible(true);
                                       if (Node* top = shown->getChildByName("pBarTop")) top->setPositionY(0);
                                       if (Node* bar = shown->getChildByName("pBar"))
                                           bar->setContentSize({mUnitWidth, 0});
                                       schedule(pressUpdate, 0, [this](float dt) { onGuideLongPressUpdate(dt); });
                                   }))}));
}

void BlockNode::onGuideLongPressUpdate(float dt)
{
    Node* demo = mBlockSp ? mBlockSp->getChildByName("guideLongPress") : nullptr;
    Node* top = demo ? demo->getChildByName("pBarTop") : nullptr;
    if (!top) {
        unschedule(pressUpdate);
        return;
    }
    // Measured anew each frame, as the tile may scroll. In a 1280 point window, a foot at 400 and
    // a tip 100 high leave 780 points, so a longer tile's bar stops there and its tip stays in
    // view.
    const float roomInWindow = windowSize().height - demo->toWorld({0, 0}).y - top->getBoundingBox().size.height;
    const float limit = std::min(roomInWindow, getHeight() - tile_rules::holdFinishMargin);
    constexpr float demoPace = 0.5f; // of the scroll speed
    mGuideBarY += gameData().getBlockMoveSpeed() * mAddSpeed * dt * demoPace;
    // Tested before anything is drawn, so the bar is not shown past the limit. The height goes
    // back to 0 here, as the next pass goes on from this field.
    if (mGuideBarY > limit) {
        mGuideBarY = 0;
        unschedule(pressUpdate);
        startLongBlockPress();
        return;
    }
    top->setPositionY(mGuideBarY);
    if (Node* finish = top->getChildByName("pBarFinishAnim"); finish && mNormalTileNum > 1)
        finish->setPositionY(mGuideBarY + 80);
    if (Node* bar = demo->getChildByName("pBar")) bar->setContentSize({mUnitWidth, mGuideBarY + 5});
}

} // namespace kestrune
