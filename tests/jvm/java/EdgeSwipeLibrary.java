package cn.sablecrest.toolkits;

public class EdgeSwipeLibrary {
    static native void onEdgeSwipeTopToBottom();
    static native void onEdgeSwipeBottomToTop();
    static native void onEdgeSwipeRightToLeft();
    static native void onEdgeSwipeLeftToRight();
}
