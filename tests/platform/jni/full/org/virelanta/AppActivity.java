package org.virelanta;

/** A host with every method. */
public final class AppActivity {
    public static native void callBackOnKeyBack();
    public static native void callSetRewardedVideoCompleted();
    public static native void callScaleMyView();

    public static void showBannerAd() { TestHost.arrived("showBannerAd"); }
    public static void hideBannerAd() { TestHost.arrived("hideBannerAd"); }
    public static void ShowFullScreenAd() { TestHost.arrived("ShowFullScreenAd"); }
    public static void requestFullScreenAd() { TestHost.arrived("requestFullScreenAd"); }
    public static void requestRewardedVideo() { TestHost.arrived("requestRewardedVideo"); }
    public static void ShowRewardedVideo() { TestHost.arrived("ShowRewardedVideo"); }
    public static void moreApps() { TestHost.arrived("moreApps"); }
    public static void rateUs() { TestHost.arrived("rateUs"); }
    public static void exitGameAdPopup() { TestHost.arrived("exitGameAdPopup"); }
    public static void exitGamePopup() { TestHost.arrived("exitGamePopup"); }
    public static void shareImage(String file) { TestHost.arrived("shareImage " + file); }
    public static void saveToGallery(String file) { TestHost.arrived("saveToGallery " + file); }
}
