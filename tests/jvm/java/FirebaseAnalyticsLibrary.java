package cn.sablecrest.toolkits;

import static probe.Probe.called;

public class FirebaseAnalyticsLibrary {
    static void trackEvent(String name) { called(name); }
    static void trackSingleEvent(String name, String param, String value) { called(name, param, value); }
    static void trackMultiEvent(String name, String params, String values) { called(name, params, values); }
    static void trackMultiEvent(String name, String keys, String values, String by) { called(name, keys, values, by); }
    static void setUserProperty(String name, String value) { called(name, value); }
}
