/*
 * Stacks two bar timers, a fill at depth 1 over a background at depth 0, and animates only the
 * fill. The background stays at 100 percent and gives the bar its content size. Either picture may
 * be absent, so a pointer is tested before it is used.
 */
#include "game/ui/progress_bar.h"

#include "game/ui/layout.h"

namespace kestrune {

kvoUIProgressBar* kvoUIProgressBar::create(std::string_view fill, std::string_view background)
{
    auto* bar = make<kvoUIProgressBar>();
    // The background goes first because setProgress ends in setDirection, which sets up both
    // timers.
    bar->setProgressBg(background);
    bar->setProgress(fill);
    return bar;
}

ProgressTimer* kvoUIProgressBar::addTimer(std::string_view name, int depth)
{
    return name.empty() ? nullptr : place(*this, make<ProgressTimer>(name, ProgressTimer::Kind::Bar), {.depth = depth});
}

void kvoUIProgressBar::setProgressBg(std::string_view name)
{
    discard(mBackground);
    mBackground = addTimer(name, 0);
    if (!mBackground) return;
    mBackground->setPercentage(100);
    setContentSize(mBackground->getContentSize());
}

void kvoUIProgressBar::setProgress(std::string_view name)
{
    discard(mFill);
    mFill = addTimer(name, 1);
    setDirection(mDirection);
}

void kvoUIProgressBar::setDirection(eProgressDirection direction)
{
    using enum eProgressDirection;
    mDirection = direction;
    for (ProgressTimer* timer : {mFill.get(), mBackground.get()}) {
        if (!timer) continue;
        // The midpoint is the side that stays put and the change rate is the axis that grows:
        // FromRight gives {1, 0} and {1, 0}, FromBottom {0, 0} and {0, 1}.
        timer->setMidpoint({direction == FromRight ? 1 : 0, direction == FromTop ? 1 : 0});
        timer->setBarChangeRate(direction == FromLeft || direction == FromRight ? Vec2{1, 0} : Vec2{0, 1});
    }
}

void kvoUIProgressBar::setAnchorPoint(Vec2 anchor)
{
    if (mFill) mFill->setAnchorPoint(anchor);
    if (mBackground) mBackground->setAnchorPoint(anchor);
}

void kvoUIProgressBar::setPercentage(float percentage)
{
    if (mFill) mFill->setPercentage(percentage);
}

void kvoUIProgressBar::animToVal(float seconds, float to, std::function<void()> done)
{
    animFromValToVal(seconds, getPercentage(), to, std::move(done));
}

void kvoUIProgressBar::animFromValToVal(float seconds, float from, float to, std::function<void()> done)
{
    stopAllActions();
    if (mBackground) mBackground->stopAllActions();
    if (!mFill) return;
    // An earlier animation and its done callback form one sequence, so stopping it here also drops
    // that callback.
    mFill->stopAllActions();
    mFill->runAction(act::sequence({act::progressFromTo(seconds, from, to), act::call(std::move(done))}));
}

} // namespace kestrune
