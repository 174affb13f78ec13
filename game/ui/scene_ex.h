#pragma once

#include "engine/core/node.h"
#include "engine/core/notifications.h"
#include "engine/core/property.h"

namespace kestrune {

/// The base of every scene: it routes the back key, the menu key and the edge swipe to hooks.
class CSceneEx : public Scene {
public:
    CSceneEx();

    /// Gives every scene made afterwards a white background.
    static void setEnableBgColor(bool enable) { m_isEnableBgColor = enable; }
    void setSceneBgColor(Colour colour, int opacity);
    void removeBgColor();
    /// Quits the game.
    void end();
    const std::vector<std::string>& getResources() const { return mResources; }
    KESTRUNE_PROPERTY(bool, IsActive);

    virtual void onKeyPressed(Key) {}
    virtual void onKeyReleased(Key key);
    virtual void onkeyBack() {}
    virtual void onKeyMenu() {}

protected:
    void onEnter() override;
    void onExit() override;
    virtual void initUI() {}
    /// Shows the toasts that are posted, for as long as this scene exists.
    void observeToasts();

    // Heard only when the switch of the same name is on as the scene enters.
    virtual bool TouchBegin(const Touch&) { return false; }
    virtual void TouchMoved(const Touch&) {}
    virtual void TouchEnded(const Touch&) {}
    virtual bool top_touchBegin(const Touch&) { return false; }
    virtual void top_touchMoved(const Touch&) {}
    virtual void top_touchEnded(const Touch&) {}
    bool mSceneTouchSwitch = false;
    bool mTopTouchSwitch = false;

    std::vector<std::string> mResources;
    Subscriptions mSubscriptions;

private:
    void onEdgeSwipeRightToLeft() { onkeyBack(); }
    void createNetTitle(Object* payload);

    static inline bool m_isEnableBgColor = false;
    Weak<Node> mBackground;
    Weak<Node> mTopTouchNode;
};

} // namespace kestrune
