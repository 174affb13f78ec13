/*
 * Decides when interstitial, banner, rewarded and splash ads are requested or shown, and raises
 * the covers that go with them. A full-screen request passes a gate from AdData and then meets in
 * showInterstitialAd, which either hands the caller's callback to the handler or runs it at once,
 * so the game flow continues without an ad. Counters and flags are kept partly in memory and
 * partly under saved keys. Two timers run beside this: one counts game ticks, the other measures
 * how long the first rewarded ad takes to load.
 */
#include "engine/core/wall_clock.h"
#include "game/platform/ad_data.h"
#include "game/platform/busy_mask.h"
#include "game/platform/download_report.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/full_ads_handler.h"
#include "game/platform/iap_platform_delegate.h"
#include "game/platform/mobile_ads_library.h"
#include "game/platform/video_ads_handler.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/products.h"
#include "game/state/saturate.h"
#include "game/ui/layout.h"

#include "game/events/pass_card_manager.h"
#include <algorithm>

namespace kestrune {
namespace {

constexpr int songEndAd = 0;
constexpr int reviveAd = 3;
constexpr int interstitialMilestones[] = {1, 3, 5, 10, 15, 20};
constexpr char openAdLayerName[] = "mOpenAdLayer";

// Each mask is a single object shared by its add and remove methods, which must therefore refer to
// the same one. The video mask has depth 9999, the other three 99999.
BusyMask videoMask({.name = "mVideoMcSp", .opacity = 0, .depth = 9999});
BusyMask requestMask({.name = "mRequestMcSp", .opacity = 100, .depth = 99999, .spinner = true});
BusyMask loginMask({.name = "mLoginMcSp", .opacity = 100, .depth = 99999, .spinner = true});
BusyMask moneyMask({.name = "mMoneyMcSp", .opacity = 100, .depth = 99999});

bool passesSongEndGate(bool returningPlayer)
{
    if (returningPlayer) return AdData::getInstance()->onShowAdsGame();
    if (!AdData::getInstance()->onShowAdsNewUser()) return false;
    key::adNewUserShowed.write(true); // not the property: the whole first launch keeps to the new-user gate
    return true;
}

} // namespace

// Returns true only if the banner was asked for and is already loaded; false after a show request
// can simply mean that it is still loading.
bool GameData::setBannerAdsVisible(bool visible, std::string_view)
{
    if (getIsIAPRemovedAds(false)) return false;
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    if (visible) ads->requestBannerAds();
    ads->setBannerVisible(visible);
    setBannerVisible(visible);
    return visible && ads->isBannerAdLoaded();
}

// With query set, billing is consulted only while the saved flag is unset and setup has finished.
// A purchase found there is saved, so later calls with query false see it too.
bool GameData::getIsIAPRemovedAds(bool query)
{
    const IAPPlatformDelegate* billing = IAPPlatformDelegate::getInstance();
    if (query && !key::removedAds.read() && billing->getIsIAPSetup() && billing->isProductPurchased(product::removeAds))
        key::removedAds.write(true);
    return key::removedAds.read();
}

void GameData::showInterstitialAd(std::function<void()> done, const std::string& placement)
{
    const bool adFree = PassCardManager::getIsRewardRemoveAd() || getIsVip();
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    if (adFree || !ads->isFullAdLoaded()) {
        if (!adFree) ads->requestFullAds();
        if (done) done();
        return;
    }
    FullAdsHandler::getInstance()->showFull(std::move(done), false, placement);
    mAds.canShowFullCount = 0;
    key::fullAdAllowance.write(0);
    // The saturating add keeps the count from overflowing. Going from 4 to 5 reaches a milestone
    // and sends ad_inter_show_success_5; going from 5 to 6 sends nothing.
    setAllFullAD(getAllFullAD() < 0 ? 0 : saturatingAdd(getAllFullAD(), 1));
    if (std::ranges::count(interstitialMilestones, getAllFullAD()) > 0)
        FirebaseAnalyticsService::getInstance()->trackEventAF("ad_inter_show_success_" +
                                                              std::to_string(getAllFullAD()));
}

void GameData::showFullAd(int type, std::function<void()> done)
{
    if (type != songEndAd && type != reviveAd) return;
    const bool revive = type == reviveAd;
    const bool due =
        revive ? AdData::getInstance()->onShowAdsRevive() : passesSongEndGate(getADNewUser() || getADNewUserShowed());
    // Song 42 gives the placement "Revive;42" or "gameover;game_over;42". When the gate refuses,
    // done runs immediately.
    if (due)
        showInterstitialAd(std::move(done),
                           (revive ? "Revive;" : "gameover;game_over;") + std::to_string(playedSongId()));
    else if (done)
        done();
}

void GameData::showTabFullAd()
{
    if (AdData::getInstance()->onShowAdsTab()) showInterstitialAd({}, "ClickTab");
}

void GameData::showVideo(const std::string& placement, const std::string& detail)
{
    // Reset before the call, so an earlier video's outcome cannot be taken for this one's and a
    // result set during the call is not overwritten.
    mAds.videoOutcome = VideoOutcome::Pending;
    VideoAdsHandler::getInstance()->showVideo({}, {}, placement, detail);
}

void GameData::setShowVideoNum(int count)
{
    constexpr int savedCount = 2;
    mAds.showVideoNum = count;
    // Other counts stay in memory only.
    if (count == savedCount) key::showVideoNum.write(count);
}

bool GameData::addVideoMc()
{
    return videoMask.raise();
}

void GameData::removeVideoMc()
{
    // Lowering this mask also discards the outcome, so read it beforehand.
    mAds.videoOutcome = VideoOutcome::Pending;
    videoMask.lower();
}

bool GameData::addLoginMc()
{
    return loginMask.raise();
}

void GameData::removeLoginMc()
{
    loginMask.lower();
}

bool GameData::addMoneyMc()
{
    return moneyMask.raise();
}

void GameData::removeMoneyMc()
{
    moneyMask.lower();
}

bool GameData::addRequestMc()
{
    return requestMask.raise();
}

void GameData::removeRequestMc()
{
    requestMask.lower();
}

void GameData::addOpenAdLayer()
{
    Node* layer = addWindowCover({.name = openAdLayerName, .opacity = 51, .depth = 9999});
    const Action attempt = act::call([this] { showOpenAd(); });
    // Tries at about 0, 0.5, 1 and 1.5 seconds, then removes the layer at about 2. The action
    // captures this, so GameData must outlive it.
    layer->runAction(act::sequence({act::repeat(act::sequence({attempt, act::delay(0.5f)}), 4), act::removeSelf()}));
}

void GameData::removeOpenAdLayer()
{
    removeFromScene(openAdLayerName);
}

void GameData::showOpenAd()
{
    if (MobileAdsLibrary::getInstance()->showSplashAd()) key::userGameTime.write(saturate(nowSeconds()));
}

void GameData::openGameADSche()
{
    constexpr char timer[] = "gameADSche";
    // The check keeps a repeated call from adding or restarting the timer.
    if (!isScheduled(timer)) schedule(timer, 1, [this](float seconds) { gameADSche(seconds); });
}

void GameData::gameADSche(float)
{
    constexpr int ticksBetweenSaves = 15;
    setGameScheNum(saturatingAdd(getGameScheNum(), 1));
    // Saving every fifteenth tick limits writes: stopping at tick 29 leaves 15 saved.
    if (getGameScheNum() % ticksBetweenSaves == 0) key::gameScheNum.write(getGameScheNum());
}

void GameData::onAdsLoadedUpdate(float seconds)
{
    constexpr int lastMinute = 6;
    mAds.secondsUntilLoaded += seconds;
    if (!MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) return;
    key::adsLoadedEventSent.write(true);
    unschedule(adsLoadedTimer);
    // Buckets are whole minutes counted from 1 and capped at 6: 59 seconds gives 1, 60 gives 2,
    // and 300 or more gives 6.
    const int minute = std::min(static_cast<int>(mAds.secondsUntilLoaded / 60) + 1, lastMinute);
    FirebaseAnalyticsService::getInstance()->trackEvent("adi_request_success" + std::to_string(minute));
}

bool GameData::getIsInGameOverLayerDownloadSong() const
{
    return downloadReport().startedFromResult.get();
}

void GameData::setIsInGameOverLayerDownloadSong(bool fromResult)
{
    downloadReport().startedFromResult.set(fromResult);
}

} // namespace kestrune
