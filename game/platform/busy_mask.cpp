/*
 * Uses the cover's presence in the scene as the mask's whole state, so there is no flag to reset
 * when the scene goes.
 */
#include "game/platform/busy_mask.h"

#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr float expirySeconds = 10;
constexpr float secondsPerTurn = 2.5f;

} // namespace

Node* addWindowCover(const BusyMask::Look& look)
{
    Node* cover = addToScene(blackPanel(windowSize(), look.opacity), look.depth, look.name);
    cover->setPosition(windowCentre());
    if (look.spinner) {
        Sprite* spinner = place(*cover, kvo_CreateSprite("circle_progress.png"), {.at = centre(*cover)});
        spinner->runAction(act::forever(act::rotateBy(secondsPerTurn, 360)));
    }
    return cover;
}

bool BusyMask::raise()
{
    if (mCover && mCover->isRunning()) return false;
    mCover = addWindowCover(mLook);
    swallowTouches(*mCover);
    // The cover removes itself, so a wait whose `lower` never comes blocks the player for 10
    // seconds at most.
    mCover->runAction(act::sequence({act::delay(expirySeconds), act::removeSelf()}));
    return true;
}

void BusyMask::lower()
{
    discard(mCover);
}

} // namespace kestrune
