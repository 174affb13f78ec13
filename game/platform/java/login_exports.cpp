/*
 * Connects the Java class LoginLibrary with the game's login code. Java reads the login type, the
 * user id and the game data from here, and reports how a login, a logout or an account deletion
 * ended. The class lives in another package than the toolkits, which is why these exported names
 * begin differently.
 */
#include "engine/host/java.h"
#include "game/backend/natives.h"

using namespace kestrune;

extern "C" {

// The type crosses as a plain number, so the Java side has to agree with the game on what each
// value means.
JNIEXPORT jint JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_getLoginType(JNIEnv*, jclass)
{
    return native::login::getLoginType();
}

JNIEXPORT jstring JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_getLoginUid(JNIEnv* env, jclass)
{
    return toJava(env, native::login::getLoginUid());
}

// Comes from native::backend, not native::login, so both Java libraries get their game data from
// one source.
JNIEXPORT jstring JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_generateGameDataJSONString(JNIEnv* env,
                                                                                                          jclass)
{
    return toJava(env, native::backend::generateGameDataJSONString());
}

JNIEXPORT void JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_onLoginSuccess(JNIEnv* env, jclass,
                                                                                           jstring uid, jstring name)
{
    native::login::onLoginSuccess(fromJavaOrEmpty(env, uid), fromJavaOrEmpty(env, name));
}

// Kept apart from a failure, so the game can record and word the two differently.
JNIEXPORT void JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_onLoginCancel(JNIEnv*, jclass)
{
    native::login::onLoginCancel();
}

JNIEXPORT void JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_onLoginFailure(JNIEnv*, jclass)
{
    native::login::onLoginFailure();
}

JNIEXPORT void JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_onLogoutSuccess(JNIEnv*, jclass)
{
    native::login::onLogoutSuccess();
}

JNIEXPORT void JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_onLogoutFailure(JNIEnv*, jclass)
{
    native::login::onLogoutFailure();
}

JNIEXPORT void JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_onDeleteAccountSuccess(JNIEnv*, jclass)
{
    native::login::onDeleteAccountSuccess();
}

JNIEXPORT void JNICALL Java_com_wendacor_game_sdklibrary_login_LoginLibrary_onDeleteAccountFailure(JNIEnv*, jclass)
{
    native::login::onDeleteAccountFailure();
}

} // extern "C"
