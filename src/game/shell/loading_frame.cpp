/*
 * Runs a loading screen on timers: `start` builds it and waits, then `removeLoadingScreen` shrinks
 * the caption, presents the ad if there is one, and schedules `route`. The subclass supplies the
 * ads and the way on, while `start` fixes once whether an ad is shown.
 */
#include "game/shell/loading_frame.h"

#include "game/shell/bridge.h"

namespace game {
namespace {

constexpr LabelStyle kCaptionStyle{.font = "arial", .size = 50, .shadow = Vec2{2, -2}};

struct Dot {
    float right;
    float hiddenFor;
    float shownFor;
};
// Each cycle lasts 0.8 seconds, so the dots stay in step: they appear one after another at 0.2,
// 0.4 and 0.6 and vanish together.
constexpr Dot kDots[] = {{0, 0.2f, 0.6f}, {15, 0.4f, 0.4f}, {30, 0.6f, 0.2f}};

}  // namespace

void LoadingFrame::start(const char* caption, bool withAd) {
    showAd = withAd;
    createSpriteBG(*this, "LoadingScreen.png", screenCentre());
    loadingLabel = createLabel(*this, kCaptionStyle, caption, oriented<Vec2>({512, 316}, {384, 401}));
    createSprite(*this, "LoadingText.png", oriented<Vec2>({487, 256}, {359, 341}));
    createDots();
    run(sequence(delay(1), call([this] { removeLoadingScreen(); })));
}

void LoadingFrame::createDots() {
    const Vec2 first = oriented<Vec2>({597, 247}, {469, 332});
    for (const Dot& dot : kDots) {
        createSprite(*this, "LoadingTextDot.png", first + Vec2{dot.right, 0})
            ->run(repeatForever(sequence(fadeOut(0), delay(dot.hiddenFor), fadeIn(0), delay(dot.shownFor))));
    }
}

void LoadingFrame::removeLoadingScreen() {
    loadingLabel->run(scaleTo(1, 0));
    if (showAd) {
        presentAd();
        for (const auto& child : children()) child->setVisible(false);
    }
    const auto goOn = [this] {
        if (showAd) {
            BridgeClass::showBannerAd();
            preloadNextAd();
        }
        route();
    };
    // Without an ad, the wait equals the caption's one-second shrink.
    run(sequence(delay(showAd ? 0.08f : 1.0f), call(goOn)));
}

}  // namespace game
