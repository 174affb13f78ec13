/*
 * Converts texts by way of byte arrays, leaving the encoding to Java's `String` with a named
 * charset. Each function works in its own local frame, and what it returns to Java is carried out
 * by `keep`.
 */
#include "engine/host/java.h"
#include "engine/host/java_calls.h"

namespace kestrune {
namespace {

constexpr char stringClass[] = "java/lang/String";
constexpr char charset[] = "UTF-8";

} // namespace

std::optional<std::string> fromJava(JNIEnv* env, jstring text)
{
    if (!text) return std::nullopt;
    const LocalFrame frame(env);
    jmethodID getBytes = methodOf(env, stringClass, "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(charset)));
    if (clearException(env)) return std::nullopt;
    // Counts bytes, not Java characters: "é" is one character there and two bytes here.
    const jsize length = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

std::string fromJavaOrEmpty(JNIEnv* env, jstring text)
{
    return fromJava(env, text).value_or("");
}

jstring toJava(JNIEnv* env, std::string_view text)
{
    LocalFrame frame(env);
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    // A failed allocation leaves an exception pending. It is cleared, and the caller gets null.
    if (clearException(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jmethodID construct = methodOf(env, stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject result = env->NewObject(env->FindClass(stringClass), construct, bytes, env->NewStringUTF(charset));
    if (clearException(env)) return nullptr;
    // Without `keep`, the new string's reference would be freed along with the frame.
    return frame.keep(static_cast<jstring>(result));
}

jobjectArray toJavaArray(JNIEnv* env, const StringList& texts)
{
    LocalFrame frame(env);
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), env->FindClass(stringClass), nullptr);
    if (clearException(env)) return nullptr;
    jsize index = 0;
    for (const std::string& text : texts) {
        // The array itself holds on to each string, so its local reference can go at once, however
        // many texts there are.
        const LocalFrame elementFrame(env);
        env->SetObjectArrayElement(array, index++, toJava(env, text));
    }
    return frame.keep(array);
}

} // namespace kestrune
