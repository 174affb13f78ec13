package com.wendacor.game.sdklibrary.login;

import static probe.Probe.called;

public class LoginLibrary {
    static boolean getNetType() { called(); return true; }
    static void login() { called(); }
    static void logout() { called(); }
    static void deleteAccount() { called(); }

    static native int getLoginType();
    static native String getLoginUid();
    static native String generateGameDataJSONString();
    static native void onLoginSuccess(String uid, String name);
    static native void onLoginCancel();
    static native void onLoginFailure();
    static native void onLogoutSuccess();
    static native void onLogoutFailure();
    static native void onDeleteAccountSuccess();
    static native void onDeleteAccountFailure();
}
