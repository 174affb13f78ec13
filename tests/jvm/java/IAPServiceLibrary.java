package cn.sablecrest.toolkits;

import static probe.Probe.called;

public class IAPServiceLibrary {
    static void start() { called(); }
    static void setIsHandleIAP(boolean waiting) { called(waiting); }
    static void setIsBuying(boolean buying) { called(buying); }
    static boolean getIsBuying() { called(); return false; }
    static boolean isProductPurchased(String id) { called(id); return true; }
    static String getPrice(String id) { called(id); return "0,99 €"; }
    static int getPriceValue(String id) { called(id); return 990000; }
    static void purchaseProduct(String id, boolean flag) { called(id, flag); }

    static native void onIAPSetupCompleted(boolean success);
    static native void onPurchaseCompleted(String id, boolean success, boolean showError);
    static native void onProductsSyncCompleted();
    static native void onPriceInit();
    static native void onConsumeCompleted(String id);
}
