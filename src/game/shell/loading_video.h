#pragma once

#include "game/shell/loading_frame.h"

namespace game {

/// The loading screen's twin for rewarded videos. Afterwards `BridgeClass::checkRewardedVideoCompleted` tells
/// whether this very video was watched to its end.
class LoadingVideo : public LoadingFrame {
public:
    /// Its destination codes.
    static constexpr int kMainMenu = 0;
    static constexpr int kPopBack = 1;
    static constexpr int kLevelScreen = 10;

    static ScenePtr createScene(int destinationCode, bool withVideo);

    LoadingVideo(int destinationCode, bool withVideo) : LoadingFrame(destinationCode), withVideo(withVideo) {}

private:
    void init() override;
    void presentAd() override;
    void preloadNextAd() override;
    void route() override;

    const bool withVideo;
};

}  // namespace game
