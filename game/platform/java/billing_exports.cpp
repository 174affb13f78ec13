/*
 * Passes the store's answers from the Java class IAPServiceLibrary to native::billing. Three
 * events go on to the game; the other two exist so that Java's calls find a function.
 */
#include "engine/host/java.h"
#include "game/platform/natives.h"

using namespace kestrune;

extern "C" {

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_IAPServiceLibrary_onIAPSetupCompleted(JNIEnv*, jclass,
                                                                                         jboolean success)
{
    native::billing::onIAPSetupCompleted(success);
}

// The two flags share one type, so their order matters: success first, then showError, as in
// IAPPlatformDelegate::onPurchaseCompleted. A swap would compile and report a failed purchase as a
// successful one whenever an error is to be shown.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_IAPServiceLibrary_onPurchaseCompleted(JNIEnv* env, jclass,
                                                                                         jstring productId,
                                                                                         jboolean success,
                                                                                         jboolean showError)
{
    native::billing::onPurchaseCompleted(fromJavaOrEmpty(env, productId), success, showError);
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_IAPServiceLibrary_onProductsSyncCompleted(JNIEnv*, jclass)
{
    native::billing::onProductsSyncCompleted();
}

// The host reports these two, but the game has no use for them.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_IAPServiceLibrary_onPriceInit(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_IAPServiceLibrary_onConsumeCompleted(JNIEnv*, jclass, jstring) {}

} // extern "C"
