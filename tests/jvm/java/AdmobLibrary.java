package cn.sablecrest.toolkits;

import static probe.Probe.called;

public class AdmobLibrary {
    static void initializeMobileAdsUIThread() { called(); }
    static void showPrivacyOptions() { called(); }
    static void requestBannerAds() { called(); }
    static void requestFullAds() { called(); }
    static void requestRewardedAds() { called(); }
    static boolean isPrivacySettingsEnabled() { called(); return true; }
    static boolean isBannerAdLoaded() { called(); return true; }
    static boolean isFullAdLoaded() { called(); return true; }
    static boolean isFullAdShow() { called(); return true; }
    static boolean isRewardedAdLoaded() { called(); return true; }
    static boolean isRewardedAdShow() { called(); return true; }
    static boolean getIsScreenOutAds() { called(); return true; }
    static boolean showSplashAd() { called(); return true; }
    static void setBannerVisible(boolean on) { called(on); }
    static void setIsShowAppOpenAds(boolean on) { called(on); }
    static void setIsScreenOutAds(boolean on) { called(on); }
    static void setIsFirstOpenGame(boolean on) { called(on); }
    static void doShowFullAd(String placement) { called(placement); }
    static void showRewardedAd(String placement, String detail) { called(placement, detail); }

    static native void onBannerShow();
    static native void onFullAdsLoaded();
    static native void onInterstitialClosed();
    static native void onInterstitialClickClosed();
    static native void onRewardedAdViewed();
    static native void onRewardedAdCanceled();
    static native void onRewardedAdLoadedFinish();
    static native void onVideoFullAdViewed();
    static native void onVideoFullAdCanceled();
    static native void onAppOpenAdsClosed();
    static native void onAppOpenAdsCompleted(boolean shown, int value);
    static native void onNativeAppOpenAdsClose(int value);
}
