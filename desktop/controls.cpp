/*
 * Translates SDL events into the touches, keys, wheel turns and typed text of the director's
 * Input. Mouse, lane keys and touch screen all become numbered fingers, each source with a range
 * of its own, so they can be held at the same time without ending each other's touches. Positions
 * pass through fractions of the window and then a Viewport to reach design coordinates. The only
 * state kept between events is the table of screen fingers.
 */
#include "desktop/controls.h"

#include "desktop/scene_search.h"
#include "desktop/window.h"
#include "engine/core/director.h"
#include "engine/core/input.h"
#include "engine/graphics/renderer.h"

#include <SDL.h>

#include <algorithm>

namespace kestrune::desktop {
namespace {

/// By place, not by letter: they lie under the same fingers on every layout.
constexpr SDL_Scancode laneKeys[] = {SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_J, SDL_SCANCODE_K};
constexpr int laneCount = std::size(laneKeys);
/// Where the play field draws its line, as a share of the height.
constexpr float lineHeight = 0.35f;

constexpr int mouseFinger = 0;
constexpr int firstLaneFinger = 1;
// With four lane keys the mouse is finger 0, the keys are 1 to 4 and the touch screen starts at 5.
// The touch range has no upper end, so it has to stay last.
constexpr int firstScreenFinger = firstLaneFinger + laneCount;
constexpr std::int64_t freeSlot = -1;

Input& input()
{
    return director().getInput();
}

bool isPlayFieldShown()
{
    return std::ranges::any_of(nodesInDrawingOrder(), [](const PlacedNode& placed) {
        return classNameOf(*placed.node) == "BlockLayer" && placed.node->isShown();
    });
}

void handleLaneKey(int lane, bool down)
{
    // A release is passed on whatever is shown by now. If the play field went away or an edit box
    // opened while the key was held, the finger would otherwise stay down.
    if (!down) return input().touchUp(firstLaneFinger + lane);
    if (input().isTakingText() || !isPlayFieldShown()) return;
    // The touch lands in the middle of the lane: lanes 0 to 3 give 0.125, 0.375, 0.625 and 0.875
    // of the width.
    input().touchDown(firstLaneFinger + lane, windowSize().at((lane + 0.5f) / laneCount, lineHeight));
}

std::optional<Key> gameKey(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
    }
}

} // namespace

void Controls::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchDown(mouseFinger, pointerAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            input().touchMove(mouseFinger, pointerAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input().touchUp(mouseFinger);
        break;
    case SDL_MOUSEWHEEL: input().wheel(pointerAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: input().type(event.text.text); break;
    }
}

void Controls::followEditBoxes()
{
    const bool wanted = input().isTakingText();
    // SDL's own state is compared first, so this can run on every frame and calls SDL only when
    // the wish changes.
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Controls::handleKey(const SDL_KeyboardEvent& event)
{
    const bool down = event.type == SDL_KEYDOWN;
    const std::optional<Key> key = gameKey(event.keysym.sym);
    // A held key repeats its key-down event. Only Backspace may use that, to go on deleting; a
    // repeated lane key would touch down again without a release.
    if (event.repeat && key != Key::Backspace) return;
    if (key) return down ? input().keyDown(*key) : input().keyUp(*key);
    // For any other key the search stops at the end of the array, which gives 4, equal to
    // laneCount, and the key is ignored.
    const auto lane = std::ranges::find(laneKeys, event.keysym.scancode) - laneKeys;
    if (lane < laneCount) handleLaneKey(static_cast<int>(lane), down);
}

void Controls::handleFinger(const SDL_TouchFingerEvent& event)
{
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a touchpad moves the mouse
    const bool down = event.type == SDL_FINGERDOWN;
    // A new finger takes the first free slot, while a moving or lifted one is found by its id.
    // With A and B down as fingers 5 and 6, lifting A frees slot 0 and the next finger becomes 5,
    // while B stays 6. Slots are never erased, because that would renumber the fingers behind
    // them.
    auto slot = std::ranges::find(mScreenFingers, down ? freeSlot : event.fingerId);
    if (slot == mScreenFingers.end() && !down) return;
    if (slot == mScreenFingers.end()) slot = mScreenFingers.insert(slot, freeSlot);

    const int finger = firstScreenFinger + static_cast<int>(slot - mScreenFingers.begin());
    *slot = event.type == SDL_FINGERUP ? freeSlot : event.fingerId;
    if (down) input().touchDown(finger, toDesign(event.x, event.y));
    if (event.type == SDL_FINGERMOTION) input().touchMove(finger, toDesign(event.x, event.y));
    if (event.type == SDL_FINGERUP) input().touchUp(finger);
}

Vec2 Controls::toDesign(float x, float y) const
{
    const Size pixels = mWindow.pixelSize();
    return Viewport(pixels, windowSize()).toDesign(pixels.at(x, y));
}

Vec2 Controls::pointerAt(int x, int y) const
{
    // Mouse positions are counted in the window's pointer units, which need not be its pixels. At
    // 400 of 800 units the fraction is 0.5, which is pixel 800 in a window 1600 pixels wide.
    const Size size = mWindow.pointerSize();
    return toDesign(static_cast<float>(x) / size.width, static_cast<float>(y) / size.height);
}

} // namespace kestrune::desktop
