/*
 * Draws a level from 0 to 6 on three sprites. updateView first gives all slots their unlit
 * picture, then showLit overwrites the lit ones from the left; flash swaps only those lit pictures
 * and back. create sets the pictures before initView, which measures the unlit star and lays out
 * the row from it.
 */
#include "game/ui/star_crown_view.h"

#include "game/ui/layout.h"

#include <algorithm>

namespace kestrune {

StarCrownView* StarCrownView::create(int count, std::string star, std::string starDisable, std::string crown,
                                     std::string crownDisable, bool showDisabled)
{
    auto* view = make<StarCrownView>();
    view->setStarCount(count);
    view->setStarPng(std::move(star));
    view->setStarDisablePng(std::move(starDisable));
    view->setCrownPng(std::move(crown));
    view->setCrownDisablePng(std::move(crownDisable));
    view->setIsDisableShow(showDisabled);
    view->initView();
    return view;
}

void StarCrownView::initView()
{
    for (Sprite*& slot : mSlots)
        slot = place(*this, kvo_CreateSprite(mStarDisablePng));
    // With a picture 100 wide the step is 80 * 1.08 = 86.4, and updateView sets the slots 86.4 +
    // 20 = 106.4 apart.
    const float slotWidth = 0.8f * mSlots[0]->getWidth();
    mStep = {slotWidth * 1.08f, mSlots[0]->getHeight()};
    updateView(mStarCount);
}

void StarCrownView::updateView(int count)
{
    // A count of 5 means crowns with 5 - 3 = 2 lit, so slots 0 and 1 get the crown and slot 2 the
    // unlit crown.
    mStarCount = std::clamp(count, 0, 2 * slotCount);
    setContentSize({mStep.width * (mIsDisableShow ? slotCount : litCount()), mStep.height});
    for (int i = 0; i < slotCount; ++i) {
        mSlots[i]->setPicture(showsCrowns() ? mCrownDisablePng : mStarDisablePng);
        mSlots[i]->setPosition(mStep.centre() + Vec2{i * (mStep.width + 20), 0});
        mSlots[i]->setVisible(i < litCount() || mIsDisableShow);
    }
    showLit(mStarPng, mCrownPng);
}

void StarCrownView::showLit(const std::string& star, const std::string& crown)
{
    for (int i = 0; i < std::min(litCount(), slotCount); ++i)
        mSlots[i]->setPicture(showsCrowns() ? crown : star);
}

void StarCrownView::setStarPos(int distance)
{
    // The shifts add up over repeated calls, and updateView puts the slots back, so the spacing
    // has to be set again after it.
    mSlots.front()->setPosition(mSlots.front()->getPosition() - Vec2{distance, 0});
    mSlots.back()->setPosition(mSlots.back()->getPosition() + Vec2{distance, 0});
}

void StarCrownView::setFlashPng(std::string starFlash, std::string crownFlash)
{
    setStarFlashPng(std::move(starFlash));
    setCrownFlashPng(std::move(crownFlash));
    setIsFlashPngEnable(true);
}

void StarCrownView::flash(float delay)
{
    if (!mIsFlashPngEnable) return;
    // The first tick shows the flash pictures; the second restores the normal ones and ends the
    // schedule itself.
    const auto tick = [this](float) {
        mFlashing = !mFlashing;
        if (mFlashing) return showLit(mStarFlashPng, mCrownFlashPng);
        showLit(mStarPng, mCrownPng);
        unschedule("flash");
    };
    schedule("flash", 0.1f, tick, {.times = 3, .delay = delay});
}

void StarCrownView::setOpacity(int opacity)
{
    Node::setOpacity(opacity);
    for (const auto& slot : getChildren())
        slot->setOpacity(opacity);
}

} // namespace kestrune
