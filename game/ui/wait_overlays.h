#pragma once

#include "engine/core/node.h"
#include "engine/core/property.h"

namespace kestrune {

/// Blocks every touch and turns a circle at the window's centre.
class WaitOverlay : public Layer {
protected:
    explicit WaitOverlay(int maskOpacity);
    void onEnter() override;
    void onExit() override;
    virtual void onTick(float /*seconds*/) {}

    Node* mMask;

private:
    Node* mSpinner;
};

/// The overlay that dims the screen and gives up after a while, so that a lost answer cannot lock the game.
class ProgressTouchDialog : public WaitOverlay {
public:
    static constexpr char defaultName[] = "dialog_progress";

    /// Puts one on the running scene under `name`; null when there is one of that name already.
    static ProgressTouchDialog* show(int timeoutSeconds = 10, std::string_view name = defaultName);
    static void hide();

    ProgressTouchDialog();

    KESTRUNE_PROPERTY(int, TimeoutSeconds, 10); ///< read on entering the scene
    KESTRUNE_PROPERTY(std::function<void()>, TimeoutCallback);

protected:
    void onEnter() override;
    void onTick(float seconds) override;

private:
    float mRemaining = 0;
};

/// The clear overlay without a time-out; its owner removes it.
class LoadTouchDialog : public WaitOverlay {
public:
    /// Puts one on the running scene as "LoadTouchDialog", unless there is one already. With `onBack`, the back key
    /// gives up the wait: the overlay goes, then `onBack` runs, and nothing behind hears the key.
    static void show(std::function<void()> onBack = {});
    static void hide();

    LoadTouchDialog();
};

} // namespace kestrune
