#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// Shows a rewarded video, waiting for one to load if need be. The outcome goes to `GameData::getVideoCallbackNum`;
/// screens get it through `watchVideo` (watch_video.h).
class VideoAdsHandler : public Object {
public:
    using Callback = std::function<void(Object*)>;

    static VideoAdsHandler* getInstance();

    void showVideo(Callback rewarded, Callback canceled, std::string placement, std::string detail);
    void showAvailableVideo(const std::string& placement, const std::string& detail);
    void onVideoAdsLoaded();
    /// A video that loads after this is not shown.
    void stopWaitingForLoad();
    void cleanVideoCallbacks();

    /// Runs once, just before the next video is shown.
    const Callback& getVideoShowStartCallback() const { return mShowStart; }
    void setVideoShowStartCallback(Callback callback) { mShowStart = std::move(callback); }
    // These three are kept for their owner; the handler does not run them.
    const Callback& getVideoRewardedCallback() const { return mRewarded; }
    void setVideoRewardedCallback(Callback callback) { mRewarded = std::move(callback); }
    const Callback& getVideoCancelCallback() const { return mCanceled; }
    void setVideoCancelCallback(Callback callback) { mCanceled = std::move(callback); }
    const Callback& getVideoTimeoutCallback() const { return mTimeout; }
    void setVideoTimeoutCallback(Callback callback) { mTimeout = std::move(callback); }

private:
    void waitForLoad();

    Callback mRewarded;
    Callback mCanceled;
    Callback mShowStart;
    Callback mTimeout;
    std::string mPlacement = "Unknown";
    std::string mDetail;
    Weak<Node> mLoadOverlay;
};

} // namespace kestrune
