/*
 * Takes a request for a rewarded video down one of two paths: a loaded video is shown at once,
 * otherwise a progress dialog waits a few seconds for one to load. The ad library calls back
 * through slots filled beforehand, and those callbacks write the outcome to GameData, where the
 * poll in watch_video.cpp finds it. One shared handler keeps the placement and detail between the
 * request and a late showing, so a newer request replaces them.
 */
#include "game/platform/video_ads_handler.h"

#include "game/platform/firebase_analytics_service.h"
#include "game/platform/mobile_ads_library.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/saturate.h"
#include "game/ui/prompts.h"
#include "game/ui/wait_overlays.h"

namespace kestrune {
namespace {

constexpr int loadTimeoutSeconds = 5;

void track(std::string_view event)
{
    FirebaseAnalyticsService::getInstance()->trackEvent(event);
}

/// The music stays paused: whether it goes on is for the screen to say.
void endVideo(VideoOutcome outcome)
{
    gameData().setVideoCallbackNum(outcome);
    SongManger::getInstance()->setBgMusicVolume(1);
    gameData().setCurIsShowVideo(false);
}

void onViewed()
{
    track("Ad_Reward_Collect_Success");
    endVideo(VideoOutcome::Rewarded);
    gameData().setAllVideo(saturatingAdd(gameData().getAllVideo(), 1));
}

void onCanceled()
{
    track("Ad_Reward_Collect_Fail");
    endVideo(VideoOutcome::NoReward);
}

// No video has begun at this point, so there is no volume or showing flag to restore and endVideo
// is not used. Emptying the slot keeps a video that loads later from starting by itself.
void onLoadTimeout()
{
    gameData().setVideoCallbackNum(VideoOutcome::NoReward);
    MobileAdsLibrary::getInstance()->slots().rewardedLoaded.clear();
    postToast(Toast::VideoNotLoaded);
}

} // namespace

VideoAdsHandler* VideoAdsHandler::getInstance()
{
    // Never deleted, so the `this` captured by the load callback stays valid until the program
    // ends.
    static VideoAdsHandler* const instance = new VideoAdsHandler;
    return instance;
}

void VideoAdsHandler::showVideo(Callback rewarded, Callback canceled, std::string placement, std::string detail)
{
    mRewarded = std::move(rewarded);
    mCanceled = std::move(canceled);
    mPlacement = std::move(placement);
    mDetail = std::move(detail);
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Ad_Reward_Click", "method",
                                                              mPlacement.empty() ? "other" : mPlacement);
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded())
        showAvailableVideo(mPlacement, mDetail);
    else
        waitForLoad();
}

void VideoAdsHandler::waitForLoad()
{
    // Ends an earlier wait first, so that a second request does not leave the first dialog behind.
    stopWaitingForLoad();
    auto* overlay = make<ProgressTouchDialog>();
    overlay->setTimeoutSeconds(loadTimeoutSeconds);
    overlay->setTimeoutCallback(onLoadTimeout);
    mLoadOverlay = addToScene(overlay, 99999, "dialog_progress");

    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    // Parked before the request goes out, so that a load reported during the request still finds
    // its callback.
    ads->slots().rewardedLoaded.park([this] { onVideoAdsLoaded(); });
    ads->requestRewardedAds();
}

void VideoAdsHandler::stopWaitingForLoad()
{
    MobileAdsLibrary::getInstance()->slots().rewardedLoaded.clear();
    discard(mLoadOverlay);
}

void VideoAdsHandler::onVideoAdsLoaded()
{
    stopWaitingForLoad();
    showAvailableVideo(mPlacement, mDetail);
}

void VideoAdsHandler::showAvailableVideo(const std::string& placement, const std::string& detail)
{
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    // Checked here too, since this method is public and can be called without a check. Writing
    // NoReward lets the waiting poll finish instead of staying at Pending.
    if (!ads->isRewardedAdLoaded()) {
        track("Ad_Reward_Show_Fail");
        gameData().setVideoCallbackNum(VideoOutcome::NoReward);
        cleanVideoCallbacks();
        return;
    }
    track("Ad_Reward_Show_Success");
    ads->slots().rewardedViewed.park(onViewed);
    ads->slots().rewardedCanceled.park(onCanceled);
    // The member is emptied before the call, so the callback can set a new one for the following
    // video without losing it.
    if (const Callback showStart = std::exchange(mShowStart, nullptr)) showStart(this);

    // The flags and the mute come before the ad is shown. If they came after, an outcome that
    // arrived early would be overwritten, leaving the game silent and marked as showing a video.
    gameData().setCurIsShowVideo(true);
    gameData().setIsShowVideoForOpenAd(true);
    SongManger::getInstance()->setBgMusicVolume(0);
    SongManger::getInstance()->pauseMusicBg();
    ads->showRewardedAd(placement, detail);
}

void VideoAdsHandler::cleanVideoCallbacks()
{
    mRewarded = mCanceled = mShowStart = mTimeout = nullptr;
    MobileAdsLibrary::getInstance()->cleanRewardedCallbacks();
}

} // namespace kestrune
