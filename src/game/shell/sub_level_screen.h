#pragma once

#include <vector>

#include "game/shell/scene_frame.h"

namespace game {

/// The level screen: the eight steps of the wedding, all open, and the door to the mini games.
class SubLevelScreen : public SceneFrame {
public:
    static ScenePtr createScene();

    SubLevelScreen() : SceneFrame(Variant::setTouchRegister) {}

private:
    void init() override;
    void setLevel();

    void onTouchesBegan(const Touch& touch) override;
    void openMiniGames();
    void pickLevel(Node& thumb, int level);
    void ReplaceLevel(int level);

    /// Carries the background lock.
    Sprite* backgroundSprite = nullptr;
    /// Its opacity is the lock of the whole scene.
    Sprite* menuBtn = nullptr;
    Sprite* miniGameBtn = nullptr;
    /// Level step 1 comes first.
    std::vector<Sprite*> levelThumbs;
};

}  // namespace game
