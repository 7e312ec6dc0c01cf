/*
 * Settles at the start whether an ad will show, then lets the shared loading steps run and finally
 * opens the next scene. The same number can mean a level step or a `Destination`, so whoever opens
 * this screen for a level step must set `isNextBtnClick` before `route` runs.
 */
#include "game/shell/loading_screen.h"

#include <utility>

#include "game/shell/bridge.h"

namespace game {

ScenePtr LoadingScreen::createScene(int destinationCode, bool withAd) {
    return makeScene<LoadingScreen>("LoadingScreen", destinationCode, withAd);
}

void LoadingScreen::init() {
    // The host is asked about the connection only if an ad is wanted.
    const bool adWillShow = withAd && BridgeClass::isConnectedToInternet();
    start(adWillShow ? "Ad is" : "Resources are", adWillShow);
}

void LoadingScreen::removeLoadingScreen() {
    if (!store().getBool(key::kTrackingPermissionShown)) {
        store().save(key::kTrackingPermissionShown, true);
        BridgeClass::requestTrakingPermission();
    }
    LoadingFrame::removeLoadingScreen();
}

void LoadingScreen::presentAd() {
    BridgeClass::showFullScreenAd();
}
void LoadingScreen::preloadNextAd() {
    BridgeClass::requestFullScreenAd();
}

void LoadingScreen::route() {
    const auto destination = static_cast<Destination>(destinationCode);
    // Reads and clears the flag in one go; left set, it would make the next loading screen take
    // its `Destination` for a level step.
    if (std::exchange(isNextBtnClick, false)) {
        if (destinationCode <= kCeremonyStep)
            scene().replaceWith([step = destinationCode] { return createLevelStep(step); });
    } else if (destination == Destination::popBack) {
        scene().pop();
    } else {
        scene().replaceWith([destination] { return createDestination(destination); });
    }
}

}  // namespace game
