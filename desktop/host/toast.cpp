/*
 * Shows a short message that fades and removes itself after 2.7 seconds in all, so no caller has
 * to keep track of it.
 */
#include "desktop/host/toast.h"

#include "desktop/host/overlay.h"

namespace kestrune::desktop {
namespace {

constexpr char toastName[] = "hostToast";
constexpr float shownSeconds = 2.5f;
constexpr float fadeSeconds = 0.2f;
constexpr float widestText = 580;
constexpr float padding = 32;

} // namespace

void showToast(const std::string& text)
{
    Label* label = textLabel(text, 28);
    // Measured on one line first: only text wider than 580 is wrapped, and shorter text keeps a
    // ground that fits it.
    if (label->getWidth() > widestText) label = textLabel(text, 28, {widestText, 0});
    Node* toast = hostGround("host/toast.png", {label->getWidth() + 2 * padding, label->getHeight() + 1.5f * padding});
    place(*toast, label, {.at = centre(*toast)});
    toast->setCascadesOpacity(true);
    toast->setAnchorPoint(Anchor::BottomCentre);
    toast->setPosition(windowSize().at(0.5f, 0.14f));
    toast->runAction(act::sequence({act::delay(shownSeconds), act::fadeOut(fadeSeconds), act::removeSelf()}));

    // Runs before the new toast is added, which would otherwise move itself too. A toast 60 high
    // lifts the others by 72.
    for (Node* older : director().getOverlay().getChildren())
        if (older->getName() == toastName) older->setPositionY(older->getPositionY() + toast->getHeight() + 12);
    addToOverlay(toast, HostDepth::Toast, toastName);
}

} // namespace kestrune::desktop
