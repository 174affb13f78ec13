#pragma once

#include "engine/host/host.h"

#include <jni.h>

namespace kestrune {

// Java's own "modified UTF-8" spells an emoji and a zero differently; these carry real UTF-8.
/// Nothing for a null string.
std::optional<std::string> fromJava(JNIEnv* env, jstring text);
/// A null string reads as an empty one.
std::string fromJavaOrEmpty(JNIEnv* env, jstring text);
/// Bytes that are not UTF-8 become replacement characters.
jstring toJava(JNIEnv* env, std::string_view text);
jobjectArray toJavaArray(JNIEnv* env, const StringList& texts);

/// Makes the classes of this virtual machine the host. Call it from `JNI_OnLoad`: the classes are later looked up
/// with the calling thread's class loader, from whichever thread.
bool installJavaHost(JavaVM* vm);

} // namespace kestrune
