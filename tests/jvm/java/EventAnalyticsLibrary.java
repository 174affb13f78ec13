package cn.sablecrest.toolkits;

import static probe.Probe.called;

public class EventAnalyticsLibrary {
    static void init(String appId, String url) { called(appId, url); }
    static String getDeviceId() { called(); return "device-1"; }
    static void track(String name, String json) { called(name, json); }
    static void setUserProperties(String json) { called(json); }
}
