#pragma once

#include <vector>

#include "game/minigames/mini_game_frame.h"

namespace game {

/// Two games, chosen by `whichMinigame`: tap the happy faces that are thrown up, or catch what falls in a basket.
class MiniGame1 : public MiniGameFrame {
public:
    static ScenePtr createScene();

    MiniGame1();

private:
    void startPlay() override;
    void touchPlay() override;
    void endPlay(Ending ending) override;
    void startClock();
    /// Adds a face or an object at a random x.
    Sprite& addObject(const std::string& image, float y);

    // The faces.
    void createImoji();
    void tapImoji();

    // The basket.
    void bringBasket();
    void SpeedUpdate();
    void createObject();
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void releaseBasket();
    /// Catches at most one object.
    void update();
    void ObjInterWithFloor();

    /// Every face or object so far, oldest first. One is in play while it is fully opaque.
    std::vector<Sprite*> objects;
    /// None in the game of faces.
    Sprite* basket = nullptr;
    /// In seconds, for objects to come.
    int fallTime = 5;
    /// Decoded before the play starts.
    std::vector<TexturePtr> objectPictures;
};

}  // namespace game
