/*
 * Takes one interstitial from the request to the moment the game goes on. `showFull` lays a
 * blocker and stores the continuation, then shows a loaded ad or gives up. The ad's closing, the
 * blocker's timeout and the failure all meet in `afterCallAdsCanceld`, and `onCallAdsCanceld`
 * cleans up and continues.
 */
#include "game/platform/full_ads_handler.h"

#include "game/platform/firebase_analytics_service.h"
#include "game/platform/mobile_ads_library.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr char countdownKey[] = "countdown";
constexpr char endKey[] = "onCallAdsCanceld";
constexpr float tickSeconds = 0.1f;
constexpr float endDelaySeconds = 0.1f;
constexpr int blockerDepth = 10000;

} // namespace

bool FullTouchDialog::init()
{
    Node* mask = create_9scale_mask(this);
    mask->setName("bg");
    mask->setOpacity(0);
    swallowTouches(*this);
    return true;
}

void FullTouchDialog::onEnter()
{
    schedule(countdownKey, tickSeconds, [this](float seconds) { countDown(seconds); });
}

void FullTouchDialog::onExit()
{
    // A blocker that has left the scene stops counting, so it can't report a timeout later.
    unschedule(countdownKey);
}

void FullTouchDialog::countDown(float seconds)
{
    if (mRemainingSeconds > 0) {
        mRemainingSeconds -= seconds;
        return;
    }
    // Unscheduled before the callback, so the timeout is reported once.
    unschedule(countdownKey);
    if (mOnTimeout) mOnTimeout(this);
}

FullAdsHandler* FullAdsHandler::getInstance()
{
    static FullAdsHandler* const instance = new FullAdsHandler;
    return instance;
}

void FullAdsHandler::showFull(Callback goOn, bool forceFail, const std::string& placement)
{
    // An earlier blocker goes first, or its timeout could end the new flow.
    discard(mBlocker);
    auto* blocker = make<FullTouchDialog>();
    blocker->setTimeoutCallback_fuc([this](Object*) { afterCallAdsCanceld(); });
    mBlocker = addToScene(blocker, blockerDepth, "dialog_banLayer");
    mGoOn = std::move(goOn);

    FirebaseAnalyticsService::getInstance()->trackEvent("Ad_Inter_Should_Show");
    if (MobileAdsLibrary::getInstance()->isFullAdLoaded() && !forceFail) return showAvailableFull(placement);
    FirebaseAnalyticsService::getInstance()->trackEvent("Ad_Inter_Show_Fail");
    afterCallAdsCanceld();
}

void FullAdsHandler::showAvailableFull(const std::string& placement)
{
    gameData().setIsShowFullForOpenAd(true);
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    // Parked before the ad is shown, so that even an immediate close finds its callback.
    ads->slots().interstitialClosed.park([this] { afterCallAdsCanceld(); });
    ads->doShowFullAd(placement);
    FirebaseAnalyticsService::getInstance()->trackEvent("Ad_Inter_Show_Success");
}

void FullAdsHandler::afterCallAdsCanceld()
{
    scheduleOnce(endKey, endDelaySeconds, [this] { onCallAdsCanceld(); });
}

void FullAdsHandler::onCallAdsCanceld()
{
    discard(mBlocker);
    // Moved out before the cleaning, which would drop it, and run last, because cleaning after it
    // would wipe the callbacks of a flow it had just started.
    const Callback goOn = std::move(mGoOn); // it may show the next interstitial
    cleanFullCallbacks();
    if (goOn) goOn();
}

void FullAdsHandler::cleanFullCallbacks()
{
    mGoOn = mOnPopScene = nullptr;
    // Cancels an end still pending, as when the timeout and the ad's closing both ask for one.
    unschedule(endKey);
    MobileAdsLibrary::getInstance()->slots().interstitialClosed.clear();
}

} // namespace kestrune
