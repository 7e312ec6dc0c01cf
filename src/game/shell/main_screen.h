#pragma once

#include "game/shell/scene_frame.h"

namespace game {

/// The main menu: the title, play, the host's three buttons and the sound switch.
class MainScreen : public SceneFrame {
public:
    static ScenePtr createScene();

    MainScreen() : SceneFrame(Variant::setTouchRegister) {}

private:
    void init() override;
    void createTitle();
    void startTitleTint();
    void createPlayButton();
    void createSideButtons();
    void countVisit();

    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void play();
    void pressHostButton(Node& button);
    void lockForASecond();
    void switchSound();
    void bounceTitle();

    Sprite* titleSprite = nullptr;
    ParticleSystem* titleParticle = nullptr;
    /// Its opacity is the lock of the whole scene.
    Sprite* playBtn = nullptr;
    Sprite* moreAppsBtn = nullptr;
    Sprite* rateBtn = nullptr;
    Sprite* shareBtn = nullptr;
    Sprite* soundBtn = nullptr;
};

}  // namespace game
