/*
 * Connects a scene to input and to toasts. Key and touch listeners exist from onEnter to onExit,
 * while the subscriptions begin in the constructor or in observeToasts and do not wait for
 * entering. The back key and the edge swipe both end in onkeyBack, so a scene overrides one hook
 * for the two.
 */
#include "game/ui/scene_ex.h"

#include "engine/core/director.h"
#include "engine/graphics/colour_layer.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"
#include "game/ui/prompts.h"

#include <climits>

namespace kestrune {

CSceneEx::CSceneEx()
{
    if (m_isEnableBgColor) setSceneBgColor(colours::white, 255);
    mSubscriptions.on(notice::edgeSwipeRightToLeft, [this] { onEdgeSwipeRightToLeft(); });
}

void CSceneEx::setSceneBgColor(Colour colour, int opacity)
{
    if (mBackground) return mBackground->setColour(colour);
    // Depth -2 lies behind a mask from create_9scale_mask, which is added at -1.
    mBackground = place(*this, make<ColourLayer>(colour, opacity), {.depth = -2});
}

void CSceneEx::removeBgColor()
{
    discard(mBackground);
}

void CSceneEx::end()
{
    director().end();
}

void CSceneEx::onKeyReleased(Key key)
{
    // An override of onKeyReleased that does not call this one loses both key hooks.
    if (key == Key::Back) onkeyBack();
    if (key == Key::Menu) onKeyMenu();
}

void CSceneEx::onEnter()
{
    setIsActive(true);
    setKeyListener(
        {.pressed = [this](Key key) { onKeyPressed(key); }, .released = [this](Key key) { onKeyReleased(key); }});
    if (mSceneTouchSwitch)
        setTouchListener({.began = [this](const Touch& touch) { return TouchBegin(touch); },
                          .moved = [this](const Touch& touch) { TouchMoved(touch); },
                          .ended = [this](const Touch& touch) { TouchEnded(touch); }});
    if (!mTopTouchSwitch) return;
    // The node is made afresh on each such entry and discarded in onExit, so entering again does
    // not pile up listeners.
    mTopTouchNode = place(*this, make<Node>(), {.depth = INT_MIN});
    mTopTouchNode->setTouchListener({.began = [this](const Touch& touch) { return top_touchBegin(touch); },
                                     .moved = [this](const Touch& touch) { top_touchMoved(touch); },
                                     .ended = [this](const Touch& touch) { top_touchEnded(touch); }});
}

void CSceneEx::onExit()
{
    removeKeyListener();
    removeTouchListener();
    discard(mTopTouchNode);
    setIsActive(false);
}

void CSceneEx::observeToasts()
{
    mSubscriptions.on(notice::toast, [this](Object* payload) { createNetTitle(payload); });
}

void CSceneEx::createNetTitle(Object* payload)
{
    const auto* code = dynamic_cast<CCInt*>(payload);
    // A payload that is not a CCInt becomes code 0, for which PromptNetDialog removes itself
    // without showing anything.
    addToast(*this, static_cast<Toast>(code ? code->value : 0), 999999);
}

} // namespace kestrune
