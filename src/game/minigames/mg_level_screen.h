#pragma once

#include <vector>

#include "game/shell/scene_frame.h"

namespace game {

/// The values of `whichMinigame`.
enum MiniGame { kMemoryMatch, kEmojiGame, kBasketGame, kBeltGame };

/// The mini-game list: the only door to the four games, and the only place where their winnings reach the balance.
class MG_LevelScreen : public SceneFrame {
public:
    static ScenePtr createScene();

    MG_LevelScreen() : SceneFrame(Variant::setTouchRegister) {}

private:
    void init() override;
    void setLevel();

    void onTouchesBegan(const Touch& touch) override;
    void pick(int miniGame);
    void settle();

    /// Its opacity is the lock of the whole scene.
    Sprite* backBtn = nullptr;
    std::vector<Sprite*> gameThumbs;
    Label* coinLabel = nullptr;
};

}  // namespace game
