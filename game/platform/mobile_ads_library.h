#pragma once

#include "engine/host/callback_slot.h"
#include "engine/host/host.h"

namespace kestrune {

/// The bridge to the host's ads service. When to show what is decided elsewhere.
class MobileAdsLibrary : public HostClass {
public:
    static MobileAdsLibrary* getInstance();

    // The service and its switches
    void initializeMobileAdsUIThread() const;
    bool isPrivacySettingsEnabled() const;
    void showPrivacyOptions() const;
    /// True when all ads are switched off.
    bool getIsScreenOutAds() const;
    void setIsScreenOutAds(bool off) const;
    void setIsFirstOpenGame(bool firstGameAhead) const;
    /// The host is not told the player's age.
    void onUserAge(int) const {}

    // Banner
    void requestBannerAds() const;
    void setBannerVisible(bool visible) const;
    bool isBannerAdLoaded() const;

    // Interstitial
    void requestFullAds() const;
    bool isFullAdLoaded() const;
    bool isFullAdShow() const;
    void doShowFullAd(std::string_view placement) const;

    // Rewarded video
    void requestRewardedAds() const;
    bool isRewardedAdLoaded() const;
    bool isRewardedAdShow() const;
    void showRewardedAd(std::string_view placement, std::string_view detail) const;
    /// Empties the interstitial's and the video's slots without running them.
    void cleanRewardedCallbacks();

    // The service's own app-open ad
    void setIsShowAppOpenAds(bool allowed) const;
    /// Allows it again, unless all ads are switched off.
    void restoreAppOpenAds() const;
    bool showSplashAd() const;

    // The service's answers
    void onFullAdClosed();
    void onRewardedViewed();
    void onRewardedCanceled();
    void onRewardedAdLoaded();

    /// A flow fills a slot just before the call whose answer will run it.
    struct Slots {
        CallbackSlot<> interstitialClosed;
        CallbackSlot<> rewardedLoaded;
        CallbackSlot<> rewardedViewed;
        CallbackSlot<> rewardedCanceled;
        CallbackSlot<> videoFullViewed;
        CallbackSlot<> videoFullCanceled;
        CallbackSlot<bool, int> appOpenCompleted;
        CallbackSlot<> appOpenClosed;
    };
    Slots& slots() { return mSlots; }

private:
    MobileAdsLibrary();

    Slots mSlots;
};

} // namespace kestrune
