/*
 * Answers the game's ad calls with sheets and a banner drawn in the overlay. The constructor
 * registers a handler for each call; the handlers consult the ads setting and the screen-out
 * switch, open or discard a card, and report back through native::ads. Rewarded videos depend on
 * the setting alone, while interstitials and banners also need the switch to be off. Both are read
 * anew at each call, so a change counts from the next one.
 */
#include "desktop/host/overlay.h"
#include "desktop/host/services.h"
#include "desktop/host/sheet.h"
#include "engine/io/settings.h"
#include "game/platform/host_classes.h"
#include "game/platform/natives.h"

namespace kestrune::desktop {
namespace {

const Setting adsSetting{"ads", "rewarded", "which stand-in ads load", {"rewarded", "all", "none"}};

constexpr float adSeconds = 2;

Node* showBanner()
{
    Node* banner = addToOverlay(hostGround("host/toast.png", {560, 72}), HostDepth::Banner, "hostBanner");
    banner->setPosition({windowCentre().x, 42});
    // The text may take 500 of the ground's 560 units, which leaves 30 free on either side.
    place(*banner, keyLabel("host_banner", 26), {.at = centre(*banner), .colour = paleText, .maxWidth = 500});
    return banner;
}

/// Cards that stand in for ads. Revives and unlocks depend on videos, so by default those, and only those, load.
class Ads : public Service {
public:
    explicit Ads(DesktopHost& host)
    {
        offerSwitches(host);
        using hostClass::ads;
        host.offer(ads, "requestRewardedAds", [this] { loadVideo(); });
        host.offer(ads, "isRewardedAdLoaded", [] { return !adsSetting.is("none"); });
        host.offer(ads, "isRewardedAdShow", [this] { return Sheet::isOpen(mVideo); });
        host.offer(ads, "showRewardedAd", [this](const std::string&, const std::string&) { showVideo(); });

        // While such ads are held back the request gets no answer at all, neither loaded nor
        // failed.
        host.offer(ads, "requestFullAds", [this] {
            if (showsUnaskedAds()) native::ads::onFullAdsLoaded();
        });
        host.offer(ads, "isFullAdLoaded", [this] { return showsUnaskedAds() && !Sheet::isOpen(mInterstitial); });
        host.offer(ads, "isFullAdShow", [this] { return Sheet::isOpen(mInterstitial); });
        host.offer(ads, "doShowFullAd", [this](const std::string&) { showInterstitial(); });

        host.ignore(ads, "requestBannerAds");
        host.offer(ads, "isBannerAdLoaded", [this] { return showsUnaskedAds(); });
        host.offer(ads, "setBannerVisible", [this](bool visible) { setBannerVisible(visible); });
    }

private:
    void offerSwitches(DesktopHost& host)
    {
        using hostClass::ads;
        host.ignore(ads, "initializeMobileAdsUIThread");
        host.ignore<bool>(ads, "setIsShowAppOpenAds");
        host.ignore<bool>(ads, "setIsFirstOpenGame");
        host.offer(ads, "getIsScreenOutAds", [this] { return mScreenedOut; });
        host.offer(ads, "setIsScreenOutAds", [this](bool off) { mScreenedOut = off; });
    }

    // With the default, rewarded, this is false whatever the switch says. With all it is true
    // until the game calls setIsScreenOutAds with true.
    bool showsUnaskedAds() const { return adsSetting.is("all") && !mScreenedOut; }

    /// Keeps trying, as a real service does: the setting may change.
    void loadVideo()
    {
        // No failure is reported under none: the method schedules itself again, and the first try
        // that finds another setting sends the loaded answer.
        if (adsSetting.is("none"))
            scheduleOnce("load", 0.25f, [this] { loadVideo(); });
        else
            native::ads::onRewardedAdLoadedFinish();
    }

    void showVideo()
    {
        // An earlier video is taken away first, so that two sheets never stand at once and mVideo
        // refers to the one that isRewardedAdShow asks about.
        discard(mVideo);
        mVideo = Sheet::open({.name = "hostVideo",
                              .picture = "host/video.png",
                              .title = getLocalString("host_video_title"),
                              .text = getLocalString("host_video_text"),
                              .cancel = getLocalString("host_cancel"),
                              .seconds = adSeconds,
                              .onAccept = native::ads::onRewardedAdViewed,
                              .onCancel = native::ads::onRewardedAdCanceled});
    }

    void showInterstitial()
    {
        // Both ways out report the same closing, as nothing is earned here. The video has to tell
        // them apart, because only its accept path reports it as viewed.
        mInterstitial = Sheet::open({.name = "hostInterstitial",
                                     .picture = "host/video.png",
                                     .title = getLocalString("host_ad_title"),
                                     .text = getLocalString("host_ad_text"),
                                     .cancel = getLocalString("host_close"),
                                     .seconds = adSeconds,
                                     .onAccept = native::ads::onInterstitialClosed,
                                     .onCancel = native::ads::onInterstitialClosed});
    }

    void setBannerVisible(bool visible)
    {
        // The old banner goes in every case, so showing twice replaces it instead of stacking a
        // second one, and hiding needs no more than this line. onBannerShow is sent only when a
        // banner was really put up.
        discard(mBanner);
        if (!visible || !showsUnaskedAds()) return;
        mBanner = showBanner();
        native::ads::onBannerShow();
    }

    // These references do not keep their nodes alive, and a card may be gone before the next call.
    // They are therefore only handed to Sheet::isOpen or discard.
    Weak<Sheet> mVideo;
    Weak<Sheet> mInterstitial;
    Weak<Node> mBanner;
    // Held in memory only, so each run starts with false until the game sets it.
    bool mScreenedOut = false;
};

} // namespace

// The handlers keep a plain pointer to the returned object, so the caller must hold it for as long
// as the host can call them.
std::unique_ptr<Service> startAds(DesktopHost& host)
{
    return std::make_unique<Ads>(host);
}

} // namespace kestrune::desktop
