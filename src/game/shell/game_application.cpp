/*
 * Sets the game up at launch and silences it while it is in the background. Start-up fits the
 * design space to the window, asks the host for the first ads, loads the saved progress into the
 * shared globals and opens the loading screen that leads to the main menu.
 */
#include "game/shell/game_application.h"

#include "game/shell/bridge.h"
#include "game/shell/loading_screen.h"

namespace game {
namespace {

constexpr float kLongSide = 1024;
constexpr float kShortSide = 768;

void applyPhoneRule() {
    constexpr float kDesignRatio = kShortSide / kLongSide;
    const Size window = director().windowSize();
    const float ratio = std::min(window.width, window.height) / std::max(window.width, window.height);
    if (ratio >= kDesignRatio) return;
    isPhone = true;
    phoneScale = ratio / kDesignRatio;
    phonePosChange = (kLongSide - kLongSide * phoneScale) * 0.5f;
}

/// A count that the game cannot have written is pulled back to where adding to it is safe.
int savedCount(const char* key) {
    // Leaves over 1.1 thousand million of room below the largest 32-bit int; a negative count
    // becomes 0.
    constexpr int kMost = 1'000'000'000;
    return std::clamp(store().getInt(key), 0, kMost);
}

void restoreProgress() {
    if (store().getBool(key::kLaunchedBefore)) {
        userEnterInGameCount = savedCount(key::kMenuVisits);
        store().save(key::kMenuVisits, userEnterInGameCount);
        collectCoinMG = savedCount(key::kMiniGameCoins);
    } else {
        store().save(key::kLaunchedBefore, true);
        store().save(key::kTotalCoin, 0);
        store().save(key::kMenuVisits, 1);
        store().save(key::kRateNever, false);
        store().save(key::kMiniGameCoins, 0);
    }
    // Runs on both paths; at a first launch it reads the 0 just saved.
    TotalCoin = savedCount(key::kTotalCoin);
    store().save(key::kAdScaleRatio, 1.0f);
}

}  // namespace

SurfaceAttributes GameApplication::surfaceAttributes() const {
    return {.title = "Virelanta",
            .redBits = 8,
            .greenBits = 8,
            .blueBits = 8,
            .alphaBits = 8,
            .depthBits = 24,
            .stencilBits = 8,
            .samples = 0};
}

void GameApplication::startUp() {
    // Must come first: run later, it would wipe out the phone rule and the restored counts.
    resetGameState();
    applyPhoneRule();
    director().setDesignSize(oriented<Size>({kLongSide, kShortSide}, {kShortSide, kLongSide}));

    BridgeClass::requestRewardedVideo();
    BridgeClass::requestFullScreenAd();
    restoreProgress();

    audio().loopMusic("music.mp3");
    audio().setMusicVolume(MusicVolume);
    director().run(LoadingScreen::createScene(Destination::mainMenu, kNoAd));
}

void GameApplication::enterBackground() {
    director().pause();
    audio().setMusicPaused(true);
    audio().setEffectsPaused(true);
    setAudible(false);
}

void GameApplication::enterForeground() {
    director().resume();
    audio().setMusicPaused(false);
    audio().setEffectsPaused(false);
    // A player who had switched sound off stays muted, because `enterBackground` has already
    // turned the volumes down.
    if (Music == 1) setAudible(true);
}

}  // namespace game
