package cn.sablecrest.toolkits;

import static probe.Probe.called;

public class RuskavenClientLibrary {
    static void initData(String playerId) { called(playerId); }
    static void saveRusKavenPlayerInfo(String json) { called(json); }
    static void getLeaderboard(String board, String second) { called(board, second); }
    static void getActivityInfo() { called(); }
    static void getServerTime() { called(); }
    static void loginServer() { called(); }
    static void logoutServer() { called(); }
    static void deleteAccount() { called(); }
    static void getLeaderboardSettlementRecords() { called(); }
    static void confirmLeaderboardSettlementRecords(String records) { called(records); }

    static native void setRusKavenPlayerID(String id);
    static native String generateGameDataJSONString();
    static native void onInitDataSuccess();
    static native void onInitDataFail();
    static native void onSavePlayerInfoSuccess();
    static native void onSavePlayerInfoFail();
    static native void onLeaderboardFinish(String board, String json);
    static native void onLeaderboardSettlementRecords(String json);
    static native void onConfirmLeaderboardSettlementRecords(boolean confirmed);
    static native void onGetPlayerInfoSuccess(String json);
    static native void onGetPlayerInfoFail();
    static native void onGetActivityInfoSuccess(String json);
    static native void onGetActivityInfoFail();
    static native void onGetServerTimeSuccess(long seconds);
    static native void onGetServerTimeFail();
    static native void onLoginServerSuccess(String json);
    static native void onLoginServerFail();
    static native void onLogoutServerSuccess(String json);
    static native void onLogoutServerFail();
    static native void onDeleteAccountSuccess();
    static native void onDeleteAccountFail();
}
