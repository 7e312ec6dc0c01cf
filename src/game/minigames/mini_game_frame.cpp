/*
 * Carries a mini game from its first frame to the way out. `init` builds the shared scene around
 * the game's own `startPlay`, and starting the timer is left to the game. Time running out and the
 * loss of the third heart both lead to `end`, which stops the clock, lets the game finish, and
 * then opens the popup or pops the scene. Touches go to the menu, the popup or the game, and an
 * action running on `bgSprite` holds them back.
 */
#include "game/minigames/mini_game_frame.h"

#include <utility>

#include "game/shell/bridge.h"
#include "game/shell/loading_video.h"

namespace game {
namespace {

constexpr LabelStyle kScoreStyle{.font = "arial.ttf", .size = 45};

}  // namespace

// `startPlay` can rely on the background and the panel, but not on `menuBtn`, which is still null
// then. Touches come last because their handler dereferences that button.
void MiniGameFrame::init() {
    bgSprite = createSpriteBG(*this, setup.background, screenCentre());
    topPanel.emplace(*this, setup.topPanel, timeLeft);
    startPlay();
    menuBtn = createSprite(*this, "setting_Menu.png", {setup.menuX, topRowY()}, kControlsZ);
    registerTouchAfter();
}

void MiniGameFrame::startTimer() {
    schedule("Timer", 1, [this] { Timer(); });
}

void MiniGameFrame::Timer() {
    topPanel->showSeconds(--timeLeft);
    if (timeLeft == 0) end(Ending::timeUp);
}

void MiniGameFrame::end(Ending ending) {
    // A heart may still be lost after the time is up, so only the first ending counts.
    if (std::exchange(ended, true)) return;
    stopTimer();
    endPlay(ending);
    if (endsWithPopup()) return showWinPopupSoon();
    bgSprite->run(sequence(delay(1), call([this] { scene().pop(); })));
}

void MiniGameFrame::showWinPopupSoon() {
    scheduleOnce("WinPopup", 1, [this] { WinPopup(); });
}

void MiniGameFrame::WinPopup() {
    popupLayer = addChild(std::make_unique<WinPopupLayer>(CountGetCoin), kEffectsZ);
}

void MiniGameFrame::winCoins(int coins) {
    CountGetCoin += coins;
    topPanel->showCoins(CountGetCoin);
    collectCoinMG += coins;
    store().saveInBackground(key::kMiniGameCoins, collectCoinMG);
}

void MiniGameFrame::loseCoins(int coins) {
    // With 5 coins, a loss of 10 leaves 0. `collectCoinMG` is untouched, so the saved tally keeps
    // coins that are lost later.
    CountGetCoin = std::max(CountGetCoin - coins, 0);
    topPanel->showCoins(CountGetCoin);
}

void MiniGameFrame::loseHeart() {
    // The icons dim as 0, 1 and 2; a fourth loss would index past the last one.
    if (heartsLost == TopPanel::kHearts) return;
    topPanel->dimHeart(heartsLost++);
    if (heartsLost == TopPanel::kHearts) end(Ending::noHearts);
}

void MiniGameFrame::showScore(int coins, Vec2 position, int z, float wait) {
    Label* label = createLabel(*this, kScoreStyle, formatted("%+d", coins), position, z);
    label->setColour(coins > 0 ? kYellow : kRed);
    label->setVisible(wait == 0);
    label->run(sequence(delay(wait), show(), together(moveBy(0.5f, {0, 100}), fadeOut(0.5f)), removeSelf()));
}

void MiniGameFrame::showHeartMark(Vec2 position, int z) {
    createSprite(*this, "MG_lifeheart.png", position, z)
        ->run(sequence(together(scaleTo(0.5f, 2), fadeOut(0.5f)), removeSelf()));
}

void MiniGameFrame::shuffleSomeTimes(const std::function<void()>& shuffle) {
    // The limit is drawn again before each pass: a fourth pass needs a draw above 3, so long runs
    // are rare and ten passes are the most.
    for (int passes = 0; passes < dice().below(11); ++passes) shuffle();
}

void MiniGameFrame::onTouchesBegan(const Touch&) {
    const bool busy = isBusy(*bgSprite);
    if (!isUnlocked(*menuBtn) || (busy && !setup.menuAlwaysAnswers)) return;
    if (isTouched(*menuBtn)) press(*menuBtn, [this] { leaveForList(); });
    if (busy) return;
    popupLayer ? touchPopup() : touchPlay();
}

void MiniGameFrame::touchPopup() {
    Sprite& closeBtn = *popupLayer->closeBtn;
    if (isTouched(*popupLayer->videoBtn) && isUnlocked(*popupLayer->videoBtn)) {
        doubleCoinsForVideo();
    } else if (isTouched(closeBtn) && isUnlocked(closeBtn)) {
        TapItem();
        lock(closeBtn);
        // Holds back other touches while the button bounces for 0.6 seconds and the scene is left.
        bgSprite->run(delay(2));
        closeBtn.run(
            sequence(scaleTo(0.3f, 0.98f, 1.05f), scaleTo(0.3f, 1.05f, 0.98f), call([this] { leaveForList(); })));
    }
}

void MiniGameFrame::doubleCoinsForVideo() {
    const auto showVideo = [this] {
        scene().push([] { return LoadingVideo::createScene(LoadingVideo::kPopBack, true); });
    };
    // A finished video turns 40 coins into 80, in `CountGetCoin` but not in the saved tally.
    // Otherwise the coins stay as they were, and the scene is popped all the same.
    const auto reward = [this] {
        if (!BridgeClass::checkRewardedVideoCompleted()) return;
        playSparkle(kAllSparkles);
        CountGetCoin *= 2;
        topPanel->showCoins(CountGetCoin);
    };
    TapItem();
    bgSprite->run(delay(2));
    lock(*menuBtn);  // This way out came first: a menu tap must not put an ad behind the video.
    // The game waits under the video screen, so all after `showVideo` runs on its return.
    popupLayer->videoBtn->run(sequence(scaleTo(0.3f, 0.9f), call(showVideo), scaleTo(0.3f, 1), call(reward),
                                       delay(0.3f), call([this] { scene().pop(); })));
}

}  // namespace game
