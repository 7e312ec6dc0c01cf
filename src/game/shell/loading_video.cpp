/*
 * Runs the loading screen around a rewarded video and then goes on by a code of its own. Offline
 * it shows a message and still goes on, with the completion flag cleared, so that the scene behind
 * it finds no finished video.
 */
#include "game/shell/loading_video.h"

#include "game/shell/bridge.h"

namespace game {

ScenePtr LoadingVideo::createScene(int destinationCode, bool withVideo) {
    return makeScene<LoadingVideo>("LoadingVideo", destinationCode, withVideo);
}

void LoadingVideo::init() {
    if (!withVideo) return start("Resources are", false);

    // Also offline, or a video watched earlier would count again.
    BridgeClass::clearRewardedVideoCompleted();
    // Asked once, so that the caption, the ad and the message agree.
    const bool online = BridgeClass::isConnectedToInternet();
    start("Video Ad is", online);
    if (!online) {
        host().showMessage("Whoops!", "SLOW or NO INTERNET\nPlease check your internet connection and try again...");
    }
}

void LoadingVideo::presentAd() {
    BridgeClass::showRewardedVideo();
}
void LoadingVideo::preloadNextAd() {
    BridgeClass::requestRewardedVideo();
}

void LoadingVideo::route() {
    const auto fadeOverTo = [this](Destination destination) {
        scene().replaceWith([destination] { return createDestination(destination); }, kFadeSeconds);
    };
    // These codes are mapped by hand, not cast to `Destination` as in `LoadingScreen`. They all
    // differ, so at most one line acts.
    if (destinationCode == kPopBack) scene().pop();
    if (destinationCode == kMainMenu) fadeOverTo(Destination::mainMenu);
    if (destinationCode == kLevelScreen) fadeOverTo(Destination::levelScreen);
}

}  // namespace game
