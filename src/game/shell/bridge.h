#pragma once

#include <string>

namespace game {

/// The host's two classes. Their package must be that of the host app.
constexpr const char* AppActivityClassName = "org/virelanta/AppActivity";
constexpr const char* ConnectivityClassName = "org/virelanta/Connectivity";

/// The game's calls into the host. A method that the host lacks is skipped.
class BridgeClass {
public:
    BridgeClass() = delete;

    static bool isConnectedToInternet();

    static void showBannerAd();
    static void hideBannerAd();
    static void showFullScreenAd();
    static void requestFullScreenAd();
    static void requestRewardedVideo();
    /// Forgets any earlier video first.
    static void showRewardedVideo();
    /// Whether the video last asked for was watched to its end.
    static bool checkRewardedVideoCompleted();
    static void clearRewardedVideoCompleted();

    /// Saves a picture of the running scene and, if that worked, hands it to the host.
    static void shareImage();
    /// File names are those of the writable folder.
    static void shareImage(const std::string& fileName);
    static void saveToGallery(const std::string& fileName);

    static void moreApps();
    static void rateUs();
    static void exitGameAdPopup();
    static void exitGamePopup();

    /// A hook for platforms that ask leave to track; ours do not.
    static void requestTrakingPermission() {}
};

// The host's calls into the game. Safe from any thread, and at any time.

/// The player said yes in the exit dialog. The save is whole and final when this returns, and the main loop stops.
void callBackOnKeyBack();
void callSetRewardedVideoCompleted();

}  // namespace game
