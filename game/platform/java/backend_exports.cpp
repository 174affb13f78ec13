/*
 * Connects the Java class RuskavenClientLibrary with native::backend. Traffic runs mostly from
 * Java to the game: an answer arrives as a success or a failure call, with any JSON text converted
 * from a Java string on the way. In the other direction, Java asks for the game data as a JSON
 * string. No state is kept here, and nothing is parsed or checked; that is left to the functions
 * behind native::backend.
 */
#include "engine/host/java.h"
#include "game/backend/natives.h"

using namespace kestrune;

extern "C" {

// Java calls this to fetch data, so the text is converted to a Java string for the return.
// LoginLibrary has an export of the same name that returns the result of the same native::backend
// function.
JNIEXPORT jstring JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_generateGameDataJSONString(JNIEnv* env,
                                                                                                       jclass)
{
    return toJava(env, native::backend::generateGameDataJSONString());
}

// The capitals in RusKaven are part of the exported name and must match the Java method, although
// the class name spells it Ruskaven.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_setRusKavenPlayerID(JNIEnv* env, jclass,
                                                                                             jstring id)
{
    native::backend::setRusKavenPlayerID(fromJava(env, id));
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onInitDataSuccess(JNIEnv*, jclass)
{
    native::backend::onInitDataSuccess();
}

// Failure calls carry no reason, so the game learns only that the request failed.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onInitDataFail(JNIEnv*, jclass)
{
    native::backend::onInitDataFail();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onSavePlayerInfoSuccess(JNIEnv*, jclass)
{
    native::backend::onSavePlayerInfoSuccess();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onSavePlayerInfoFail(JNIEnv*, jclass)
{
    native::backend::onSavePlayerInfoFail();
}

// The board comes with the JSON, so the receiver can tell which leaderboard is meant. Both are
// strings, so the compiler would not notice if they were swapped.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onLeaderboardFinish(JNIEnv* env, jclass,
                                                                                             jstring board,
                                                                                             jstring json)
{
    native::backend::onLeaderboardFinish(fromJava(env, board), fromJava(env, json));
}

// Unlike onLeaderboardFinish, this passes on no board beside the JSON.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onLeaderboardSettlementRecords(JNIEnv* env,
                                                                                                        jclass,
                                                                                                        jstring json)
{
    native::backend::onLeaderboardSettlementRecords(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onGetPlayerInfoSuccess(JNIEnv* env, jclass,
                                                                                                jstring json)
{
    native::backend::onGetPlayerInfoSuccess(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onGetPlayerInfoFail(JNIEnv*, jclass)
{
    native::backend::onGetPlayerInfoFail();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onGetActivityInfoSuccess(JNIEnv* env, jclass,
                                                                                                  jstring json)
{
    native::backend::onGetActivityInfoSuccess(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onGetActivityInfoFail(JNIEnv*, jclass)
{
    native::backend::onGetActivityInfoFail();
}

// The time crosses as a 64-bit jlong, which also holds seconds beyond 2147483647, the limit of a
// 32-bit int.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onGetServerTimeSuccess(JNIEnv*, jclass,
                                                                                                jlong seconds)
{
    native::backend::onGetServerTimeSuccess(seconds);
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onGetServerTimeFail(JNIEnv*, jclass)
{
    native::backend::onGetServerTimeFail();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onLoginServerSuccess(JNIEnv* env, jclass,
                                                                                              jstring json)
{
    native::backend::onLoginServerSuccess(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onLoginServerFail(JNIEnv*, jclass)
{
    native::backend::onLoginServerFail();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onLogoutServerSuccess(JNIEnv* env, jclass,
                                                                                               jstring json)
{
    native::backend::onLogoutServerSuccess(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onLogoutServerFail(JNIEnv*, jclass)
{
    native::backend::onLogoutServerFail();
}

// Deletion on the backend, reported apart from LoginLibrary's event of the same name, which goes
// to native::login.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onDeleteAccountSuccess(JNIEnv*, jclass)
{
    native::backend::onDeleteAccountSuccess();
}

JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onDeleteAccountFail(JNIEnv*, jclass)
{
    native::backend::onDeleteAccountFail();
}

// The empty body is needed as long as Java declares and calls this method: without the symbol the
// call would throw an UnsatisfiedLinkError. The flag is ignored.
JNIEXPORT void JNICALL Java_cn_sablecrest_toolkits_RuskavenClientLibrary_onConfirmLeaderboardSettlementRecords(JNIEnv*,
                                                                                                               jclass,
                                                                                                               jboolean)
{}

} // extern "C"
