#pragma once

#include <optional>

#include "game/minigames/top_panel.h"
#include "game/minigames/win_popup_layer.h"
#include "game/shell/scene_frame.h"

namespace game {

/// What the mini games share: the top panel, thirty seconds, three hearts, the win popup and the roads back to the
/// list. A game leaves its winnings in `CountGetCoin`, and the list pays them into the balance.
class MiniGameFrame : public SceneFrame {
protected:
    struct Setup {
        const char* background;
        float menuX = 55;
        TopPanel::Layout topPanel = {};
        /// Otherwise the background lock keeps the menu button out too.
        bool menuAlwaysAnswers = false;
    };

    enum class Ending { timeUp, noHearts };

    explicit MiniGameFrame(const Setup& setup, Variant variant = Variant::registerTouch)
        : SceneFrame(variant), setup(setup) {}

    virtual void startPlay() = 0;
    /// A touch that no lock or popup has stopped.
    virtual void touchPlay() = 0;
    /// Called once. What follows is the win popup if there are coins, and else the way back to the list.
    virtual void endPlay(Ending ending) = 0;
    virtual bool endsWithPopup() const { return CountGetCoin != 0; }

    void startTimer();
    void stopTimer() { unschedule("Timer"); }
    void showWinPopupSoon();

    /// Also raises the saved lifetime tally.
    void winCoins(int coins);
    /// Never below 0.
    void loseCoins(int coins);
    void loseHeart();
    bool hasEnded() const { return ended; }

    /// "+10" in yellow or "-10" in red. It floats up and away, at once or after waiting unseen.
    void showScore(int coins, Vec2 position, int z = 10, float wait = 0);
    /// A heart that swells and fades where one was lost.
    void showHeartMark(Vec2 position, int z);

    /// Calls `shuffle` a random number of times; for one board in eleven, not at all.
    static void shuffleSomeTimes(const std::function<void()>& shuffle);

    /// Carries the background lock.
    Sprite* bgSprite = nullptr;
    std::optional<TopPanel> topPanel;

private:
    void init() final;
    void Timer();
    void end(Ending ending);
    void WinPopup();

    void onTouchesBegan(const Touch& touch) final;
    void touchPopup();
    void doubleCoinsForVideo();
    void leaveForList() { leaveFor(Destination::popBack, kWithAd); }

    const Setup setup;
    /// Its opacity is the lock of the whole scene.
    Sprite* menuBtn = nullptr;
    WinPopupLayer* popupLayer = nullptr;
    /// The popup's largest picture, which would hold up the frame that it opens in.
    const TexturePtr dimPicture = textures().prefetch("Transparent.png");
    int timeLeft = 30;
    int heartsLost = 0;
    bool ended = false;
};

}  // namespace game
