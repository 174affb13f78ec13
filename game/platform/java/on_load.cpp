/*
 * Installs the Java host before startLibrary; failure makes the library load fail.
 */
#include "engine/host/java.h"
#include "game/app/entry.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    if (!kestrune::installJavaHost(vm)) return JNI_ERR;
    kestrune::startLibrary();
    return JNI_VERSION_1_6;
}
