/*
 * Passes ad requests to the host by method name and runs the stored callbacks when the answers
 * come. The switches and the loaded states are asked of the host each time; the only state kept
 * here is the slots. Showing an interstitial or a rewarded video first holds back the app-open ad,
 * and the handler for its end runs the matching slot and then allows that ad again.
 */
#include "game/platform/mobile_ads_library.h"

#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "game/platform/host_classes.h"
#include "game/state/notices.h"

namespace kestrune {

MobileAdsLibrary::MobileAdsLibrary() : HostClass(hostClass::ads) {}

MobileAdsLibrary* MobileAdsLibrary::getInstance()
{
    // Built on the first call and shared from then on, so the slots that a flow fills are the ones
    // the answers run.
    static MobileAdsLibrary instance;
    return &instance;
}

void MobileAdsLibrary::initializeMobileAdsUIThread() const
{
    call("initializeMobileAdsUIThread");
}

bool MobileAdsLibrary::isPrivacySettingsEnabled() const
{
    return ask<bool>("isPrivacySettingsEnabled");
}

void MobileAdsLibrary::showPrivacyOptions() const
{
    call("showPrivacyOptions");
}

bool MobileAdsLibrary::getIsScreenOutAds() const
{
    return ask<bool>("getIsScreenOutAds");
}

void MobileAdsLibrary::setIsScreenOutAds(bool off) const
{
    call("setIsScreenOutAds", off);
}

void MobileAdsLibrary::setIsFirstOpenGame(bool firstGameAhead) const
{
    call("setIsFirstOpenGame", firstGameAhead);
}

void MobileAdsLibrary::requestBannerAds() const
{
    call("requestBannerAds");
}

void MobileAdsLibrary::setBannerVisible(bool visible) const
{
    call("setBannerVisible", visible);
}

bool MobileAdsLibrary::isBannerAdLoaded() const
{
    return ask<bool>("isBannerAdLoaded");
}

void MobileAdsLibrary::requestFullAds() const
{
    call("requestFullAds");
}

bool MobileAdsLibrary::isFullAdLoaded() const
{
    return ask<bool>("isFullAdLoaded");
}

bool MobileAdsLibrary::isFullAdShow() const
{
    return ask<bool>("isFullAdShow");
}

void MobileAdsLibrary::doShowFullAd(std::string_view placement) const
{
    setIsShowAppOpenAds(false); // coming back from an ad must not bring another
    call("doShowFullAd", placement);
}

void MobileAdsLibrary::requestRewardedAds() const
{
    call("requestRewardedAds");
}

bool MobileAdsLibrary::isRewardedAdLoaded() const
{
    return ask<bool>("isRewardedAdLoaded");
}

bool MobileAdsLibrary::isRewardedAdShow() const
{
    return ask<bool>("isRewardedAdShow");
}

void MobileAdsLibrary::showRewardedAd(std::string_view placement, std::string_view detail) const
{
    // Held back before the video covers the game; onRewardedViewed() or onRewardedCanceled() lifts
    // it.
    setIsShowAppOpenAds(false);
    call("showRewardedAd", placement, detail);
}

// The video-full and app-open slots are left as they are. The app-open ad is allowed again here
// too, so a flow that is dropped does not leave it held back.
void MobileAdsLibrary::cleanRewardedCallbacks()
{
    mSlots.interstitialClosed.clear();
    mSlots.rewardedViewed.clear();
    mSlots.rewardedCanceled.clear();
    mSlots.rewardedLoaded.clear();
    restoreAppOpenAds();
}

void MobileAdsLibrary::setIsShowAppOpenAds(bool allowed) const
{
    call("setIsShowAppOpenAds", allowed);
}

void MobileAdsLibrary::restoreAppOpenAds() const
{
    // Asks the host at this moment, so a change made while an ad was showing already counts.
    if (!getIsScreenOutAds()) setIsShowAppOpenAds(true);
}

bool MobileAdsLibrary::showSplashAd() const
{
    return ask<bool>("showSplashAd");
}

void MobileAdsLibrary::onFullAdClosed()
{
    logLine("banner onFullAdClosed.");
    // Runs before the restore: if the callback switches all ads off, the check that follows sees
    // it and the app-open ad stays held back.
    mSlots.interstitialClosed.run();
    restoreAppOpenAds();
}

void MobileAdsLibrary::onRewardedViewed()
{
    // A video has one outcome, though a service may report "viewed" and then "cancelled" as it closes.
    mSlots.rewardedCanceled.clear();
    mSlots.rewardedViewed.run();
    restoreAppOpenAds();
}

void MobileAdsLibrary::onRewardedCanceled()
{
    // The reverse of onRewardedViewed(): the reward's slot is emptied first, so a "viewed" that
    // follows for the same video finds nothing to run.
    mSlots.rewardedViewed.clear();
    mSlots.rewardedCanceled.run();
    restoreAppOpenAds();
}

void MobileAdsLibrary::onRewardedAdLoaded()
{
    mSlots.rewardedLoaded.run();
    // Sent whether or not a flow was waiting in the slot.
    notify(notice::changeVideoVisible);
}

} // namespace kestrune
