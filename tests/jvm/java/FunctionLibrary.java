package cn.sablecrest.toolkits;

import static probe.Probe.called;

import java.util.List;

public class FunctionLibrary {
    static String getCurVersionName() { called(); return "4.2"; }
    static String getRecipeStr() { called(); return "a/b/ac"; }
    static String getCurrentCountry() { called(); return "DE"; }
    static String getCountryCodeByIpWho() { called(); return "US"; }
    static String getBuildModel() { called(); return "Piano 🎹"; }
    static String getCurTimeZoneId() { called(); return "Asia/Tokyo"; }
    static String getChannel() { called(); return "GP"; }
    static int getCurTimeZone() { called(); return -3; }
    static int getActivityCoinMut() { called(); return 5; }
    static boolean isNetworkConnected() { called(); return true; }
    static boolean useRemoteSongList() { called(); return true; }
    static boolean banIAP() { called(); return true; }
    static boolean isDebugMode() { called(); return true; }
    static void doRateInApp() { called(); }
    static void getLocalMusics() { called(); }
    static void deleteUserDefault() { called(); }
    static void doSendEmail(int category, String text) { called(category, text); }
    static void alert(String text) { called(text); }
    static void openWebUrl(String url) { called(url); }
    static void doShake(int strength) { called(strength); }
    static void addNoticfy(int seconds) { called(seconds); }
    static boolean copyToPhoto(String path, String name, boolean flag) { called(path, name, flag); return true; }
    static float doLoad(String path, int id) { called(path, id); return id == 4 ? Float.NaN : 97.5f; } // 4 answers later
    static List<String> getCDNParamList() { called(); return List.of("A: 1", "B: 2"); }

    static native void setMusicsInfo(String name, String path, String author, int duration, int id);
    static native void getMusicsFinish();
    static native void onMusicLoaded(int id, float bpm);
    static native void showPermissionAlert();
    static native void onLoginSuccess();
    static native void onLoginFail();
    static native void setUserId(String id);
    static native void setUserName(String name);
    static native void addGoldNum(int amount);
    static native void addDiamondNum(int amount);
}
