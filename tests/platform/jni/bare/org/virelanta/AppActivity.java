package org.virelanta;

/** A host with no Connectivity class, and next to no method that works. */
public final class AppActivity {
    public static native void callBackOnKeyBack();
    public static native void callSetRewardedVideoCompleted();
    public static native void callScaleMyView();

    public static void showBannerAd(int wrongSignature) { TestHost.arrived("showBannerAd"); }
    public static void moreApps() { throw new IllegalStateException("no store"); }
    public static void rateUs() { TestHost.arrived("rateUs"); }
}
