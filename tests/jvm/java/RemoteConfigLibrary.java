package cn.sablecrest.toolkits;

import static probe.Probe.called;

public class RemoteConfigLibrary {
    static String getString(String key) { called(key); return key.equals("unset") ? null : "text"; }
    static boolean getBoolean(String key) { called(key); return Integer.parseInt(key) != 0; }
}
