/*
 * Receives the ad events of the Java class AdmobLibrary and passes each one that the game uses to
 * the function of the same name in native::ads. The JVM finds these functions by their exported
 * names, which encode package, class and method, and extern "C" keeps C++ from altering them.
 * Renaming a function or its Java method on one side only makes the Java call fail with an
 * UnsatisfiedLinkError.
 */
#include "engine/host/java.h"
#include "game/platform/natives.h"

using namespace kestrune;

extern "C" {

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onBannerShow(JNIEnv*, jclass)
{
    native::ads::onBannerShow();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onFullAdsLoaded(JNIEnv*, jclass)
{
    native::ads::onFullAdsLoaded();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onInterstitialClosed(JNIEnv*, jclass)
{
    native::ads::onInterstitialClosed();
}

// A separate event from onInterstitialClosed, with a handler of its own.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onInterstitialClickClosed(JNIEnv*, jclass)
{
    native::ads::onInterstitialClickClosed();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onRewardedAdViewed(JNIEnv*, jclass)
{
    native::ads::onRewardedAdViewed();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onRewardedAdCanceled(JNIEnv*, jclass)
{
    native::ads::onRewardedAdCanceled();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onRewardedAdLoadedFinish(JNIEnv*, jclass)
{
    native::ads::onRewardedAdLoadedFinish();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onVideoFullAdViewed(JNIEnv*, jclass)
{
    native::ads::onVideoFullAdViewed();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onVideoFullAdCanceled(JNIEnv*, jclass)
{
    native::ads::onVideoFullAdCanceled();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onAppOpenAdsClosed(JNIEnv*, jclass)
{
    native::ads::onAppOpenAdsClosed();
}

// The only ad event here that carries data; both values go on unchanged, with the jboolean
// becoming a bool.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onAppOpenAdsCompleted(JNIEnv*, jclass, jboolean shown,
                                                                                      jint value)
{
    native::ads::onAppOpenAdsCompleted(shown, value);
}

// The host reports this, but the game has no use for it.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_AdmobLibrary_onNativeAppOpenAdsClose(JNIEnv*, jclass, jint) {}

} // extern "C"
