/*
 * Carries the host's calls over to the main thread. A function without a result copies its
 * arguments into a task, and the task later calls the ads, billing, music, account or analytics
 * object, or sends a notice. The two downloader getters must answer at once, so they read their
 * values on the caller's own thread. Tasks run in the order they were queued, and several
 * functions here rely on that.
 */
#include "game/platform/natives.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/core/notifications.h"
#include "game/backend/sync_servers.h"
#include "game/platform/download_report.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/iap_platform_delegate.h"
#include "game/platform/mobile_ads_library.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/prompts.h"

namespace kestrune::native {
namespace {

MobileAdsLibrary& adsBridge()
{
    return *MobileAdsLibrary::getInstance();
}

/// An ad that loads shows that the network is back.
void retryServerTime()
{
    gameData().tryInitServerTime();
}

// The task keeps the pointer and not a copy of the text, so the name must still be valid when the
// main thread gets to it. The callers here pass names from notice.
void postNotice(const char* name)
{
    postToMain([name] { notify(name); });
}

// Queues two tasks: the first fetches the GameData instance, so that this has happened before a
// listener hears of the swipe.
void postSwipe(const char* name)
{
    postToMain([] { GameData::getInstance(); });
    postNotice(name);
}

} // namespace

void ads::onBannerShow()
{
    postToMain(retryServerTime);
}

void ads::onFullAdsLoaded()
{
    logLine("TestAct onFullAdsLoaded");
    postToMain(retryServerTime);
}

void ads::onInterstitialClosed()
{
    postToMain([] { adsBridge().onFullAdClosed(); });
}

void ads::onInterstitialClickClosed()
{
    // Nothing is queued, so this call leaves the interstitialClosed slot alone.
    logLine("TestAct onInterstitialClickClosed");
}

void ads::onRewardedAdViewed()
{
    postToMain([] { adsBridge().onRewardedViewed(); });
}

void ads::onRewardedAdCanceled()
{
    postToMain([] { adsBridge().onRewardedCanceled(); });
}

void ads::onRewardedAdLoadedFinish()
{
    // One task for both steps, so the waiting flow and the notice come before the server time is
    // tried.
    postToMain([] {
        adsBridge().onRewardedAdLoaded();
        retryServerTime();
    });
}

void ads::onVideoFullAdViewed()
{
    // Runs the slot directly. Unlike the rewarded pair, it neither empties the opposite slot nor
    // touches the app-open switch.
    postToMain([] { adsBridge().slots().videoFullViewed.run(); });
}

void ads::onVideoFullAdCanceled()
{
    postToMain([] { adsBridge().slots().videoFullCanceled.run(); });
}

void ads::onAppOpenAdsCompleted(bool shown, int value)
{
    postToMain([=] { adsBridge().slots().appOpenCompleted.run(shown, value); });
}

void ads::onAppOpenAdsClosed()
{
    postToMain([] { adsBridge().slots().appOpenClosed.run(); });
}

void billing::onIAPSetupCompleted(bool success)
{
    postToMain([=] { IAPPlatformDelegate::getInstance()->onIAPSetupCompleted(success); });
}

void billing::onPurchaseCompleted(const std::string& productId, bool success, bool showError)
{
    // Captured by value, because productId refers to the caller's string, which may be gone when
    // the task runs.
    postToMain([=] { IAPPlatformDelegate::getInstance()->onPurchaseCompleted(productId, success, showError); });
}

void billing::onProductsSyncCompleted()
{
    postToMain([] { IAPPlatformDelegate::getInstance()->onProductsSyncCompleted(); });
}

void toolkit::setMusicsInfo(const LocalMusicInfo& music)
{
    // Each song is a task of its own, holding its own copy of the record.
    postToMain([=] { FunctionLibrary::getInstance()->addLocalMusic(music); });
}

void toolkit::getMusicsFinish()
{
    // Queued behind the songs reported before it, so the list holds them all when it is finished.
    // The dialog's notice comes after that, in the same task.
    postToMain([] {
        FunctionLibrary::getInstance()->finishLocalMusics();
        notifyBool(notice::createLocalMusicDialog, true);
    });
}

void toolkit::onMusicLoaded(int id, float bpm)
{
    postToMain([=] { FunctionLibrary::getInstance()->onMusicLoaded(id, bpm); });
}

void toolkit::showPermissionAlert()
{
    postToMain([] { postToast(Toast::NoPermission); });
}

void toolkit::setUserId(const std::string& id)
{
    postToMain([=] { SyncServers::getInstance()->setUserId(id); });
}

void toolkit::setUserName(const std::string& name)
{
    postToMain([=] { SyncServers::getInstance()->setUserName(name); });
}

void toolkit::onLoginSuccess()
{
    // Only a notice goes out; LoginDelegate is not called from here.
    postNotice(notice::facebookLoginSuccess);
}

void toolkit::onLoginFail()
{
    postNotice(notice::facebookLoginFail);
}

void toolkit::addGoldNum(int amount)
{
    // The amount is set before the notice in the same task, so listeners that read it get the new
    // number.
    postToMain([=] {
        gameData().setGlodNum(amount, "debug");
        notify(notice::goldUp);
    });
}

void toolkit::addDiamondNum(int amount)
{
    postToMain([=] {
        gameData().setDiamondNum(amount, "debug");
        notify(notice::diamondUp);
    });
}

void edgeSwipe::onEdgeSwipeTopToBottom()
{
    postSwipe(notice::edgeSwipeTopToBottom);
}

void edgeSwipe::onEdgeSwipeBottomToTop()
{
    postSwipe(notice::edgeSwipeBottomToTop);
}

void edgeSwipe::onEdgeSwipeRightToLeft()
{
    postSwipe(notice::edgeSwipeRightToLeft);
}

void edgeSwipe::onEdgeSwipeLeftToRight()
{
    postSwipe(notice::edgeSwipeLeftToRight);
}

StringList downloader::getCDNParamList()
{
    return FunctionLibrary::getInstance()->getCDNParamList();
}

StringList downloader::getDownloadSongData()
{
    // A song "Aria" whose download began outside the result screen gives {"Aria", "false"}. The
    // flag travels as text because the list holds strings.
    return {downloadReport().songName.get(), downloadReport().startedFromResult.get() ? "true" : "false"};
}

void downloader::trackMultiEvent(const std::string& name, const std::string& params, const std::string& values,
                                 const std::string& separator)
{
    // All four strings are copied into the task. The names and values are passed on still joined,
    // together with their separator.
    postToMain(
        [=] { FirebaseAnalyticsService::getInstance()->trackMultiEventWithSplitStr(name, params, values, separator); });
}

} // namespace kestrune::native
