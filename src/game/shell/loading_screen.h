#pragma once

#include "game/shell/loading_frame.h"

namespace game {

/// The hub between scenes: shows an interstitial ad if asked and online, then opens what its code names.
class LoadingScreen : public LoadingFrame {
public:
    /// The code is a `Destination` or, while `isNextBtnClick` is set, a level step.
    static ScenePtr createScene(int destinationCode, bool withAd);
    static ScenePtr createScene(Destination destination, bool withAd) {
        return createScene(static_cast<int>(destination), withAd);
    }

    LoadingScreen(int destinationCode, bool withAd) : LoadingFrame(destinationCode), withAd(withAd) {}

private:
    void init() override;
    void removeLoadingScreen() override;
    void presentAd() override;
    void preloadNextAd() override;
    void route() override;

    const bool withAd;
};

}  // namespace game
