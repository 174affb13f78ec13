#pragma once

#include <jni.h>

namespace kestrune {

/// Clears a pending Java exception and tells whether there was one. No other call is legal while one is pending.
inline bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

inline jmethodID methodOf(JNIEnv* env, const char* className, const char* name, const char* signature)
{
    jclass type = env->FindClass(className);
    jmethodID method = env->GetMethodID(type, name, signature);
    env->DeleteLocalRef(type);
    return method;
}

/// Frees the local references made during its life: the frame loop does not return to Java after each call.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : mEnv(env) { mEnv->PushLocalFrame(capacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame()
    {
        if (!mKept) mEnv->PopLocalFrame(nullptr);
    }

    /// Ends the frame, and answers a reference to `object` that outlives it.
    template <typename Reference>
    Reference keep(Reference object)
    {
        mKept = true;
        return static_cast<Reference>(mEnv->PopLocalFrame(object));
    }

private:
    static constexpr jint capacity = 16;

    JNIEnv* mEnv;
    bool mKept = false;
};

} // namespace kestrune
