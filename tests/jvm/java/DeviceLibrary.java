package cn.sablecrest.toolkits;

import static probe.Probe.called;

public class DeviceLibrary {
    static long getTotalMemory() { called(); return 5_000_000_000L; }
    static String getCurrentLanguage() { called(); return "de"; }
    static long getMemoryFree() { called(); return 512; }
}
