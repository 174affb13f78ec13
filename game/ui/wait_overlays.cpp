/*
 * Holds the screen during a wait: a mask and a turning circle cover it and touches are swallowed.
 * One repeating tick turns the circle and also feeds the countdown of the overlay that has a
 * time-out. The name in the running scene is both the check against a second overlay and the way
 * hide finds the one to remove.
 */
#include "game/ui/wait_overlays.h"

#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr int overlayDepth = 99999;
constexpr char loadName[] = "LoadTouchDialog";

} // namespace

WaitOverlay::WaitOverlay(int maskOpacity) : mMask(create_9scale_mask(this))
{
    mMask->setOpacity(maskOpacity);
    mSpinner = place(*this, kvo_CreateSprite("circle_progress.png"), {.at = windowCentre()});
    swallowTouches(*this);
}

void WaitOverlay::onEnter()
{
    const auto tick = [this](float seconds) {
        mSpinner->setRotation(mSpinner->getRotation() + 20);
        onTick(seconds);
    };
    // The ticks end after about 100 s, and the time-out counts on them, so it has to be shorter
    // than that.
    schedule("tick", 0.1f, tick, {.times = 1001});
}

void WaitOverlay::onExit()
{
    unscheduleAll();
}

ProgressTouchDialog::ProgressTouchDialog() : WaitOverlay(135) {}

ProgressTouchDialog* ProgressTouchDialog::show(int timeoutSeconds, std::string_view name)
{
    if (findInScene(name)) return nullptr;
    auto* overlay = make<ProgressTouchDialog>();
    // Has to come before addToScene, since onEnter copies the value into the countdown.
    overlay->setTimeoutSeconds(timeoutSeconds);
    return addToScene(overlay, overlayDepth, name);
}

void ProgressTouchDialog::hide()
{
    removeFromScene(defaultName);
}

void ProgressTouchDialog::onEnter()
{
    mRemaining = static_cast<float>(mTimeoutSeconds);
    WaitOverlay::onEnter();
}

void ProgressTouchDialog::onTick(float seconds)
{
    // The tick that uses up the time still returns, so the next one gives up. A time-out of 0
    // gives up on the first tick.
    if (mRemaining > 0) {
        mRemaining -= seconds;
        return;
    }
    unscheduleAll();
    // The overlay is still in the scene here, so a callback that shows one of the same name gets
    // null.
    if (const auto callback = mTimeoutCallback) callback();
    removeFromParent();
}

LoadTouchDialog::LoadTouchDialog() : WaitOverlay(0)
{
    mMask->setName("bg");
}

void LoadTouchDialog::show(std::function<void()> onBack)
{
    if (findInScene(loadName)) return;
    LoadTouchDialog* overlay = addToScene(make<LoadTouchDialog>(), overlayDepth, loadName);
    if (!overlay || !onBack) return;
    overlay->setKeyListener({.swallows = true, .released = [overlay, onBack = std::move(onBack)](Key key) {
                                 if (key != Key::Back) return;
                                 // Removing the overlay can destroy this closure and its onBack,
                                 // so a copy is what runs afterwards.
                                 const std::function<void()> giveUp = onBack;
                                 overlay->removeFromParent();
                                 giveUp();
                             }});
}

void LoadTouchDialog::hide()
{
    removeFromScene(loadName);
}

} // namespace kestrune
