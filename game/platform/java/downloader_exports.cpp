/*
 * Lets the Java Downloader fetch two string arrays from the game and report analytics events
 * through it.
 */
#include "engine/host/java.h"
#include "game/platform/natives.h"

using namespace kestrune;

extern "C" {

// The JNI ending belongs to the Java method's name; getDownloadSongData has none, so the endings
// cannot be made alike on this side alone.
JNIEXPORT jobjectArray JNICALL Java_cn_sablecrest_engine_Downloader_getCDNParamListJNI(JNIEnv* env, jclass)
{
    return toJavaArray(env, native::downloader::getCDNParamList());
}

JNIEXPORT jobjectArray JNICALL Java_cn_sablecrest_engine_Downloader_getDownloadSongData(JNIEnv* env, jclass)
{
    return toJavaArray(env, native::downloader::getDownloadSongData());
}

// Params and values each cross as one string, with the separator beside them.
JNIEXPORT void JNICALL Java_cn_sablecrest_engine_Downloader_trackMultiEventJNI(JNIEnv* env, jclass, jstring name,
                                                                               jstring params, jstring values,
                                                                               jstring separator)
{
    native::downloader::trackMultiEvent(fromJavaOrEmpty(env, name), fromJavaOrEmpty(env, params),
                                        fromJavaOrEmpty(env, values), fromJavaOrEmpty(env, separator));
}

} // extern "C"
