/*
 * Carries out host calls through JNI. A call gets the environment of its thread, finds the class
 * through the class loader kept at installation, looks the static method up by its signature,
 * converts the arguments and lets the blank result choose which JNI call to make. Answers are
 * copied into C++ values before the local frame ends, so no Java reference leaves a call. A
 * missing class or method, or an exception, ends as an empty optional with nothing left pending.
 */
#include "engine/core/log.h"
#include "engine/host/java.h"
#include "engine/host/java_calls.h"

#include <algorithm>

namespace kestrune {
namespace {

/// Joins a thread that Java did not start to the virtual machine, until the thread ends.
class Attachment {
public:
    explicit Attachment(JavaVM* vm) : mVm(vm)
    {
        // A null environment marks the failure, and keeps the destructor from detaching a thread
        // that was never attached.
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&mEnv), nullptr) != JNI_OK) mEnv = nullptr;
    }
    ~Attachment()
    {
        if (mEnv) mVm->DetachCurrentThread();
    }
    JNIEnv* env() const { return mEnv; }

private:
    JavaVM* mVm;
    JNIEnv* mEnv = nullptr;
};

JNIEnv* environmentOf(JavaVM* vm)
{
    JNIEnv* env = nullptr;
    // A thread that is attached already, such as one of Java's own, stops here, so this code never
    // detaches it.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    // Made once a thread, at its first call; later calls find the thread attached above. If
    // attaching failed, the null stays for the rest of the thread's life and is not tried again.
    thread_local const Attachment attachment(vm);
    return attachment.env();
}

struct ToArgument {
    JNIEnv* env;

    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toJava(env, value)}; }
    /// Lists only come back from the host.
    jvalue operator()(const auto&) const { return {.l = nullptr}; }
};

/// Ends early, with the exception pending, when the list throws.
StringList readList(JNIEnv* env, jobject list)
{
    StringList texts;
    jmethodID hasNext = methodOf(env, "java/util/Iterator", "hasNext", "()Z");
    jmethodID next = methodOf(env, "java/util/Iterator", "next", "()Ljava/lang/Object;");
    jclass stringClass = env->FindClass("java/lang/String");
    jobject iterator =
        env->CallObjectMethod(list, methodOf(env, "java/util/List", "iterator", "()Ljava/util/Iterator;"));
    // Also catches an exception from the lookups or from `iterator()` above, before the iterator
    // is used.
    while (!env->ExceptionCheck()) {
        const bool more = env->CallBooleanMethod(iterator, hasNext);
        if (env->ExceptionCheck() || !more) break;
        // One frame an element, so that a long list does not pile up references in the caller's
        // frame.
        const LocalFrame frame(env);
        jobject element = env->CallObjectMethod(iterator, next);
        // Null elements and those of other types are left out, so the result may be shorter than
        // the list.
        if (!env->ExceptionCheck() && element && env->IsInstanceOf(element, stringClass))
            texts.push_back(fromJavaOrEmpty(env, static_cast<jstring>(element)));
    }
    return texts;
}

/// Visits the blank result of a call, to make the call that returns that type.
struct StaticCall {
    JNIEnv* env;
    jclass type;
    jmethodID method;
    const jvalue* args;

    HostValue operator()(std::monostate) const
    {
        // The empty value returned next still counts as an answer: `HostClass::call` takes only a
        // missing optional for failure.
        env->CallStaticVoidMethodA(type, method, args);
        return {};
    }
    HostValue operator()(bool) const { return env->CallStaticBooleanMethodA(type, method, args) != JNI_FALSE; }
    HostValue operator()(int) const { return env->CallStaticIntMethodA(type, method, args); }
    HostValue operator()(std::int64_t) const { return std::int64_t{env->CallStaticLongMethodA(type, method, args)}; }
    HostValue operator()(float) const { return env->CallStaticFloatMethodA(type, method, args); }
    HostValue operator()(const std::string&) const
    {
        jobject text = object();
        return text ? fromJavaOrEmpty(env, static_cast<jstring>(text)) : HostValue{};
    }
    HostValue operator()(const StringList&) const
    {
        jobject list = object();
        return list ? readList(env, list) : HostValue{};
    }

    jobject object() const
    {
        jobject result = env->CallStaticObjectMethodA(type, method, args);
        // Neither the result nor most JNI functions may be used while an exception is pending; it
        // stays so for `JavaHost::call` to clear.
        return env->ExceptionCheck() ? nullptr : result;
    }
};

class JavaHost : public Host {
public:
    JavaHost(JavaVM* vm, jobject classLoader) : mVm(vm), mClassLoader(classLoader) {}

    std::optional<HostValue> call(const HostCall& call) override
    {
        JNIEnv* env = environmentOf(mVm);
        if (!env) return std::nullopt;
        const LocalFrame frame(env);
        jclass type = findClass(env, call.className);
        if (!type) return std::nullopt;
        jmethodID method = env->GetStaticMethodID(type, call.method.c_str(), call.signature().c_str());
        // A failed lookup throws in Java, for instance when the name exists with another
        // signature. Cleared here, it reads as a missing method.
        if (clearException(env)) return std::nullopt;

        std::vector<jvalue> args;
        for (const HostValue& arg : call.args)
            args.push_back(std::visit(ToArgument{env}, arg));
        HostValue answer = std::visit(StaticCall{env, type, method, args.data()}, call.returns);
        // An exception discards the whole answer, including the part of a list read before it.
        if (!clearException(env)) return answer;
        logWarning("the host's {}.{} threw an exception", call.className, call.method);
        return std::nullopt;
    }

private:
    jclass findClass(JNIEnv* env, std::string name) const
    {
        // `loadClass` wants dots where JNI names have slashes: "a/b/C" becomes "a.b.C".
        std::ranges::replace(name, '/', '.');
        jmethodID load = methodOf(env, "java/lang/ClassLoader", "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        // On a thread attached from native code, `FindClass` would search the system class loader,
        // which does not know the application's classes.
        jobject type = env->CallObjectMethod(mClassLoader, load, toJava(env, name));
        return clearException(env) ? nullptr : static_cast<jclass>(type);
    }

    JavaVM* mVm;
    jobject mClassLoader;
};

jobject threadClassLoader(JNIEnv* env)
{
    constexpr char threadClass[] = "java/lang/Thread";
    jclass type = env->FindClass(threadClass);
    jobject thread =
        env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "currentThread", "()Ljava/lang/Thread;"));
    if (clearException(env)) return nullptr;
    jobject loader =
        env->CallObjectMethod(thread, methodOf(env, threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
    return clearException(env) ? nullptr : loader;
}

} // namespace

bool installJavaHost(JavaVM* vm)
{
    JNIEnv* env = environmentOf(vm);
    if (!env) return false;
    const LocalFrame frame(env);
    jobject loader = threadClassLoader(env);
    if (!loader) return false;
    // The global reference keeps the loader valid beyond this frame and on other threads. A second
    // installation reuses the first host, with its virtual machine and loader.
    static JavaHost& host = *new JavaHost(vm, env->NewGlobalRef(loader)); // Java's threads outlive static objects
    setHost(&host);
    return true;
}

} // namespace kestrune
