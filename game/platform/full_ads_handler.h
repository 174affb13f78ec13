#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// An invisible layer that swallows touches while an interstitial is up, and reports when that has taken too long.
class FullTouchDialog : public Layer {
public:
    bool init() override;
    void setTimeoutCallback_fuc(std::function<void(Object*)> callback) { mOnTimeout = std::move(callback); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void countDown(float seconds);

    float mRemainingSeconds = 5;
    std::function<void(Object*)> mOnTimeout;
};

/// Shows an interstitial, and lets the game go on exactly once afterwards.
class FullAdsHandler : public Object {
public:
    using Callback = std::function<void()>;

    static FullAdsHandler* getInstance();

    /// `goOn` may be empty. It replaces one that is still held.
    void showFull(Callback goOn, bool forceFail, const std::string& placement);
    void showAvailableFull(const std::string& placement);
    /// Ends the flow a moment later, on a fresh frame after the return from the ad.
    void afterCallAdsCanceld();
    void cleanFullCallbacks();

    const Callback& getFullCancelCallback() const { return mGoOn; }
    void setFullCancelCallback(Callback goOn) { mGoOn = std::move(goOn); }
    /// Kept for its owner until the flow ends; the handler does not run it.
    const Callback& getOnPopSceneCallback() const { return mOnPopScene; }
    void setOnPopSceneCallback(Callback callback) { mOnPopScene = std::move(callback); }

private:
    void onCallAdsCanceld();

    Callback mGoOn;
    Callback mOnPopScene;
    Weak<Node> mBlocker;
};

} // namespace kestrune
