#pragma once

#include "game/shell/scene_frame.h"

namespace game {

/// What the two loading screens share: the animation, a second's wait, perhaps an ad, and then the way on.
/// They register no listeners, so nothing that the player does affects them.
class LoadingFrame : public SceneFrame {
protected:
    explicit LoadingFrame(int destinationCode) : destinationCode(destinationCode) {}

    /// Builds the screen. The caption stands above the word "Loading".
    void start(const char* caption, bool withAd);

    /// After one second.
    virtual void removeLoadingScreen();
    virtual void presentAd() = 0;
    virtual void preloadNextAd() = 0;
    virtual void route() = 0;

    const int destinationCode;

private:
    void createDots();

    Label* loadingLabel = nullptr;
    bool showAd = false;
};

}  // namespace game
