#include "game/platform/watch_video.h"

#include "engine/core/main_queue.h"
#include "engine/host/callback_slot.h"
#include "game/platform/video_ads_handler.h"

namespace kestrune {
namespace {

/// The poll is not the owner's timer: that would stop when the owner leaves the scene, and leave touches blocked.
class VideoWatch : public Object {
public:
    void start(Object& owner, std::function<void(VideoOutcome)> onOutcome, float pollSeconds)
    {
        dismissWaiting();
        mOwner = &owner;
        mOnOutcome.park(whileAlive(owner, std::move(onOutcome)));
        schedule(pollKey, pollSeconds, [this](float) { poll(); });
    }

private:
    static constexpr char pollKey[] = "updateVideoCallback";

    void poll()
    {
        const VideoOutcome outcome = gameData().getVideoCallbackNum();
        if (outcome == VideoOutcome::Pending && mOwner) return;
        unschedule(pollKey);
        VideoAdsHandler::getInstance()->stopWaitingForLoad();
        gameData().removeVideoMc();
        mOnOutcome.run(outcome);
    }

    /// The blocker expires by itself, so a new video can begin while a screen still waits for the last one.
    void dismissWaiting()
    {
        if (!mOnOutcome.isFilled()) return;
        VideoOutcome outcome = gameData().getVideoCallbackNum();
        if (outcome == VideoOutcome::Pending) outcome = VideoOutcome::NoReward;
        postToMain([callback = mOnOutcome.take(), outcome] { callback(outcome); });
    }

    Weak<Object> mOwner;
    CallbackSlot<VideoOutcome> mOnOutcome;
};

} // namespace

bool watchVideo(Object& owner, const std::string& placement, const std::string& detail,
                std::function<void(VideoOutcome)> onOutcome, float pollSeconds)
{
    if (!gameData().addVideoMc()) return false;
    static VideoWatch* const watch = new VideoWatch;
    watch->start(owner, std::move(onOutcome), pollSeconds);
    gameData().showVideo(placement, detail);
    return true;
}

} // namespace kestrune
