package cn.sablecrest.engine;

public class Downloader {
    static native String[] getCDNParamListJNI();
    static native String[] getDownloadSongData();
    static native void trackMultiEventJNI(String name, String params, String values, String separator);
}
