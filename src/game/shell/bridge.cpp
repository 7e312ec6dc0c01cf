/*
 * Passes the game's requests for ads, sharing, rating and exit dialogs to the host as calls by
 * class and method name, and takes two calls back. Whether a rewarded video was finished does not
 * come as a return value: the host's callback saves a flag in the store, and the game later reads
 * it there. The callbacks reach the engine through `Engine::withCurrent`, while the game's own
 * calls use `host()` and `store()` directly.
 */
#include "game/shell/bridge.h"

#include "game/shell/game_state.h"
#include "game/shell/snapshot.h"

namespace game {
namespace {

constexpr const char* kSharedPicture = "imageNameToSave.png";

// Names are matched as text at run time, capitals included, so a misspelt one still compiles and
// is then skipped.
HostMethod activity(const char* method) {
    return {AppActivityClassName, method};
}

}  // namespace

bool BridgeClass::isConnectedToInternet() {
    return host().ask({ConnectivityClassName, "isConnectedToInternet"});
}

void BridgeClass::showBannerAd() {
    host().call(activity("showBannerAd"));
}
void BridgeClass::hideBannerAd() {
    host().call(activity("hideBannerAd"));
}
void BridgeClass::showFullScreenAd() {
    host().call(activity("ShowFullScreenAd"));
}
void BridgeClass::requestFullScreenAd() {
    host().call(activity("requestFullScreenAd"));
}
void BridgeClass::requestRewardedVideo() {
    host().call(activity("requestRewardedVideo"));
}

void BridgeClass::showRewardedVideo() {
    // Clear before the call: cleared afterwards, the flag could lose the completion that this very
    // video reports.
    clearRewardedVideoCompleted();
    host().call(activity("ShowRewardedVideo"));
}

bool BridgeClass::checkRewardedVideoCompleted() {
    return store().getBool(key::kVideoCompleted);
}
void BridgeClass::clearRewardedVideoCompleted() {
    store().save(key::kVideoCompleted, false);
}

void BridgeClass::shareImage() {
    if (saveRunningScene(kSharedPicture)) shareImage(kSharedPicture);
}

void BridgeClass::shareImage(const std::string& fileName) {
    host().call(activity("shareImage"), fileName);
}
void BridgeClass::saveToGallery(const std::string& fileName) {
    host().call(activity("saveToGallery"), fileName);
}
void BridgeClass::moreApps() {
    host().call(activity("moreApps"));
}
void BridgeClass::rateUs() {
    host().call(activity("rateUs"));
}
void BridgeClass::exitGameAdPopup() {
    host().call(activity("exitGameAdPopup"));
}
void BridgeClass::exitGamePopup() {
    host().call(activity("exitGamePopup"));
}

void callBackOnKeyBack() {
    Engine::withCurrent([](Engine& running) {
        running.director().end();
        running.store().close();
    });
}

void callSetRewardedVideoCompleted() {
    Engine::withCurrent([](Engine& running) { running.store().save(key::kVideoCompleted, true); });
}

}  // namespace game
