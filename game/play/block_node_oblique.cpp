/*
 * Builds a tile whose path climbs through several lanes as a stack of bars, then follows a finger
 * up it. The build step stores the bars from bottom to top with a direction for each, and the
 * later methods rely on both lists having the same order. Once a hold starts, a scheduled update
 * raises mHoldY, fills the bar it is in and compares the finger with the path's middle at that
 * height. The hold ends in completion near the top or in the loss of the path.
 */
#include "engine/graphics/armature.h"
#include "engine/graphics/progress_timer.h"
#include "game/play/block_node.h"
#include "game/play/block_node_rules.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Key of the scheduled hold update. The swipe and touch code unschedule by the same text, so the
// copies must stay equal or a hold would run on after its end.
constexpr char holdUpdate[] = "onLongNoteUpdate";
constexpr int dimmedBarOpacity = 50;

/// The two pictures of one bar of a path: the bar and its fill.
struct BarPictures {
    const char* bar;
    const char* fill;
};
BarPictures barPictures(int dir, bool qte)
{
    switch (dir) {
    case 2:
        return qte ? BarPictures{"newblock/wf1_pic_tx_16.png", "newblock/wf1_pic_tx_16_1.png"}
                   : BarPictures{"newblock/wf1_pic_tx_10.png", "newblock/wf1_pic_tx_10_1.png"};
    case 1:
        return qte ? BarPictures{"newblock/wf1_pic_tx_17.png", "newblock/wf1_pic_tx_17_1.png"}
                   : BarPictures{"newblock/wf1_pic_tx_11.png", "newblock/wf1_pic_tx_11_1.png"};
    default:
        return qte ? BarPictures{"newblock/wf1_pic_tx_18.png", "newblock/wf1_pic_tx_18_1.png"}
                   : BarPictures{"newblock/wf1_pic_tx_12.png", "newblock/wf1_pic_tx_12_1.png"};
    }
}

ProgressTimer* fillOf(const Sprite* bar)
{
    return bar ? bar->getChildByName<ProgressTimer>("mObliqueBar") : nullptr;
}

} // namespace

void BlockNode::initObliqueBlock()
{
    if (mBlockObliqueLength.empty()) {
        mBlockType = BLOCK_TYPE::Normal;
        buildNormalView();
        return;
    }
    const bool qte = gameData().getIsStartQTEModel();
    mSkin.picIndex = qte ? 2 : 1;
    // Above one, so clickEventTx picks the long tile's effects for this kind too.
    mNormalTileNum = 2;
    setContentSize({2 * mUnitWidth, mUnitHeight * mTilesCount});
    int previous = mColIndex;
    float x = 0;
    float y = 0;
    bool turnedRight = false;
    for (std::size_t i = 0; i < mBlockObliqueLength.size(); ++i) {
        const float length = mBlockObliqueLength[i] * mBlocksFromMultiple * mUnitHeight;
        const int dx = i < mBlockObliquePosX.size() ? mBlockObliquePosX[i] : 0;
        // Offsets count from the tile's own lane, not from the bar below: in lane 1, offsets 0, 1,
        // 0 give lanes 1, 2, 1 and directions 0, 2, 1.
        const int lane = mColIndex + dx;
        if (i == 0) {
            if (mColIndex == 3 && dx < 0)
                mOblique.leftPad = -0.5f * mUnitWidth;
            else if (mColIndex == 0 && dx > 0)
                mOblique.rightPad = 0.5f * mUnitWidth;
        }
        const int dir = lane == previous ? 0 : lane > previous ? 2 : 1;
        // x is the bar's left edge, and a turning bar spans two lanes. After a right turn the path
        // stands in the right half, so a left turn reuses the same x and any other bar moves one
        // lane right.
        if (dir == 1) {
            if (!turnedRight) x -= mUnitWidth;
        } else if (turnedRight) {
            x += mUnitWidth;
        }
        turnedRight = dir == 2;
        const float width = dir == 0 ? mUnitWidth : 2 * mUnitWidth;
        const BarPictures pictures = barPictures(dir, qte);
        Sprite* bar = place(*this, kvo_CreateSprite(pictures.bar),
                            {.at = {x - 1, y}, .anchor = Anchor::BottomLeft, .depth = 100, .tag = 100});
        if (bar->getWidth() > 0 && bar->getHeight() > 0)
            bar->setScale((width + 2) / bar->getWidth(), length / bar->getHeight());
        auto* fill = make<ProgressTimer>(pictures.fill, ProgressTimer::Kind::Bar);
        fill->setMidpoint({0, 0});
        fill->setBarChangeRate({0, 1});
        fill->setPercentage(0);
        place(*bar, fill, {.at = centre(*bar), .name = "mObliqueBar"});
        mOblique.bars.emplace_back(bar);
        mOblique.dirs.push_back(dir);
        mBlockEndPosX = x;
        y += length;
        previous = lane;
    }
    Sprite* top = place(*this, kvo_CreateSprite(qte ? "newblock/anya_3.png" : "newblock/anya.png"),
                        {.at = {0, 0}, .depth = 111, .name = "pBarTop", .hidden = true});
    if (top->getWidth() > 0) top->setScale((mUnitWidth + 1) / (0.75f * top->getWidth()));
    mBarTopSp = top;
}

void BlockNode::startObliqueHold(Vec2 point)
{
    mOblique.offPathTime = 0;
    mTouchPos = point;
    schedule(holdUpdate, 0, [this](float dt) { onLongNoteUpdate(dt); });
    mHoldY = point.y + tile_rules::obliqueHoldLead;
    // A step of zero time fills the bars below the start height and shows the bar top at once,
    // without waiting for the first scheduled frame.
    onObliqueBarUpdate(0);
}

void BlockNode::onObliqueUpdate(float dt)
{
    onObliqueBarUpdate(dt);
    // onObliqueBarUpdate may just have ended the touch. onTouchMoveEnd sets mIsTouchEnded only if
    // there is an end callback, so the schedule is tested as well.
    if (mIsTouchEnded || !isScheduled(holdUpdate)) return; // the finger lost the path
    const float tileHeight = getHeight();
    if (mHoldY <= tileHeight - tile_rules::obliqueFinishMargin) return;
    mHoldY = tileHeight;
    addLongScore();
    setObliqueBlockOp(0, true);
    discard(mBarTopSp);
    finishHold();
}

void BlockNode::onObliqueBarUpdate(float dt)
{
    const float step = gameData().getBlockMoveSpeed() * mAddSpeed * dt;
    std::size_t i = mOblique.barIndex;
    for (; i < mOblique.bars.size(); ++i) {
        const Sprite* bar = mOblique.bars[i];
        ProgressTimer* fill = fillOf(bar);
        if (!fill) continue;
        const Rect box = bar->getBoundingBox();
        // Tested before this frame's step: a step that crosses the bar's top shows 100 percent
        // now, and the next bar takes over on the next call.
        if (mHoldY <= box.origin.y + box.size.height) break;
        fill->setPercentage(100);
        mOblique.barIndex = i + 1;
    }
    if (i >= mOblique.bars.size()) return;
    const Rect box = mOblique.bars[i]->getBoundingBox();
    mHoldY += step;
    // For a bar from y 200 that is 400 high, a hold at 300 fills 25 percent.
    const float percent = std::min(100.0f, (mHoldY - box.origin.y) / box.size.height * 100);
    fillOf(mOblique.bars[i])->setPercentage(std::max(0.0f, percent));
    const tile_rules::Window window =
        tile_rules::obliqueWindow(mOblique.dirs[i], box.origin.x, box.size.width, percent);
    if (Sprite* top = mBarTopSp) {
        top->setVisible(true);
        top->setPosition({window.centre, mHoldY});
    }
    if (Armature* hit = mClickAni) hit->setPosition({window.centre, mHoldY});
    if (std::abs(mTouchPos.x - window.centre) > tile_rules::obliqueStrayWidths * window.width) {
        mOblique.offPathTime += dt;
        if (mOblique.offPathTime > tile_rules::obliqueOffPathSeconds) onTouchMoveEnd();
    } else {
        mOblique.offPathTime = 0;
    }
}

void BlockNode::setObliqueBlockOp(float, bool done)
{
    for (const Weak<Sprite>& bar : mOblique.bars) {
        if (!bar) continue;
        bar->setOpacity(done ? 0 : dimmedBarOpacity);
        if (ProgressTimer* fill = fillOf(bar); fill && done) fill->setOpacity(dimmedBarOpacity);
    }
}

// Gives the path's middle at height y. Below the first bar obliqueWindow clamps to its foot, above
// the last bar the loop runs out and the end of that bar is used, and without bars the result is
// 0.
float BlockNode::obliquePathX(float y) const
{
    const Sprite* last = nullptr;
    int lastDir = 0;
    for (std::size_t i = 0; i < mOblique.bars.size(); ++i) {
        const Sprite* bar = mOblique.bars[i];
        if (!bar) continue;
        const Rect box = bar->getBoundingBox();
        if (y <= box.origin.y + box.size.height) {
            const float percent = (y - box.origin.y) / box.size.height * 100;
            return tile_rules::obliqueWindow(mOblique.dirs[i], box.origin.x, box.size.width, percent).centre;
        }
        last = bar;
        lastDir = mOblique.dirs[i];
    }
    if (!last) return 0;
    const Rect box = last->getBoundingBox();
    return tile_rules::obliqueWindow(lastDir, box.origin.x, box.size.width, 100).centre;
}

} // namespace kestrune
