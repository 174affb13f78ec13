/*
 * Takes events from two Java classes, FunctionLibrary and EdgeSwipeLibrary, and hands them to
 * native::toolkit and native::edgeSwipe. Music files arrive one per call and a separate call ends
 * the list; the rest are single events or values. Nothing is stored here.
 */
#include "engine/host/java.h"
#include "game/platform/natives.h"

using namespace kestrune;

extern "C" {

// The braces fill the record by position, in the field order of LocalMusicInfo: name, path,
// author, duration, id. Duration and id are both ints, so a swap would go unnoticed by the
// compiler.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_setMusicsInfo(JNIEnv* env, jclass, jstring name,
                                                                                 jstring path, jstring author,
                                                                                 jint duration, jint id)
{
    native::toolkit::setMusicsInfo(
        {fromJavaOrEmpty(env, name), fromJavaOrEmpty(env, path), fromJavaOrEmpty(env, author), duration, id});
}

// Carries no count or status; its arrival alone marks the end of the list.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_getMusicsFinish(JNIEnv*, jclass)
{
    native::toolkit::getMusicsFinish();
}

// The id tells which song the tempo belongs to, so an answer for a song no longer wanted can be
// recognised.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_onMusicLoaded(JNIEnv*, jclass, jint id, jfloat bpm)
{
    native::toolkit::onMusicLoaded(id, bpm);
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_showPermissionAlert(JNIEnv*, jclass)
{
    native::toolkit::showPermissionAlert();
}

// Brings no user data, unlike LoginLibrary's event of this name; id and name have their own calls
// below.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_onLoginSuccess(JNIEnv*, jclass)
{
    native::toolkit::onLoginSuccess();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_onLoginFail(JNIEnv*, jclass)
{
    native::toolkit::onLoginFail();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_setUserId(JNIEnv* env, jclass, jstring id)
{
    native::toolkit::setUserId(fromJavaOrEmpty(env, id));
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_setUserName(JNIEnv* env, jclass, jstring name)
{
    native::toolkit::setUserName(fromJavaOrEmpty(env, name));
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_addGoldNum(JNIEnv*, jclass, jint amount)
{
    native::toolkit::addGoldNum(amount);
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_FunctionLibrary_addDiamondNum(JNIEnv*, jclass, jint amount)
{
    native::toolkit::addDiamondNum(amount);
}

// The class part of the exported name is EdgeSwipeLibrary from here on, so these must be declared
// in that Java class.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_EdgeSwipeLibrary_onEdgeSwipeTopToBottom(JNIEnv*, jclass)
{
    native::edgeSwipe::onEdgeSwipeTopToBottom();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_EdgeSwipeLibrary_onEdgeSwipeBottomToTop(JNIEnv*, jclass)
{
    native::edgeSwipe::onEdgeSwipeBottomToTop();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_EdgeSwipeLibrary_onEdgeSwipeRightToLeft(JNIEnv*, jclass)
{
    native::edgeSwipe::onEdgeSwipeRightToLeft();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_EdgeSwipeLibrary_onEdgeSwipeLeftToRight(JNIEnv*, jclass)
{
    native::edgeSwipe::onEdgeSwipeLeftToRight();
}

} // extern "C"
