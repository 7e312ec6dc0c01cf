#pragma once

#include <array>

#include "game/shell/scene_frame.h"

namespace game {

/// Level step 8: the couple as the player dressed them, five places to stand in, and a camera that saves a picture.
class PhotoShootView : public SceneFrame {
public:
    static ScenePtr createScene();

    PhotoShootView() : SceneFrame(Variant::setTouchRegister) {}

private:
    void init() override;
    Sprite* createHand(Vec2 position);
    void createCharacter();

    void onTouchesBegan(const Touch& touch) override;
    void leave();
    void stepBackground();
    void prefetchNextBackground();
    void takePicture();
    void CapturePhoto();
    void showCamera(bool shown);

    /// Carries the background lock.
    Sprite* backgroundSprite = nullptr;
    /// Its opacity is the lock of the whole scene.
    Sprite* backBtn = nullptr;
    Sprite* bgButton = nullptr;
    int bgIndex = 1;
    /// Decoded ahead of the tap.
    TexturePtr comingBackground;
    /// One points at `bgButton` and one at the camera, each until that has been used.
    std::array<Sprite*, 2> handIndicators{};
    Node* flashLayer = nullptr;
    Sprite* cameraSprite = nullptr;
    Sprite* photoPreview = nullptr;
};

}  // namespace game
