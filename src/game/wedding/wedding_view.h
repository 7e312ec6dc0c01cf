#pragma once

#include <optional>

#include "game/couple/bride.h"
#include "game/couple/groom.h"
#include "game/shell/progress_bar.h"
#include "game/shell/scene_frame.h"
#include "game/wedding/altar.h"
#include "game/wedding/ritual_tools.h"

namespace game {

/// Level step 7, the ceremony: the couple as the player dressed them, and seven ritual steps in a fixed order.
class WeddingView : public SceneFrame {
public:
    static ScenePtr createScene();

private:
    void init() override;
    void createVenue();
    void createCharacter();

    void onTouchesBegan(const Touch& touch) override;
    void performStep();
    void ToolEnter();
    void openNextTool();
    void openNextGroup();

    // The ritual steps.
    void drapeShawl();
    void welcomeGroom();
    void exchangeGarlands();
    void tieKnot();
    void giveMangalsutra();
    void applySindoor();
    void circleFire();

    void MangalPheraOpen();
    void viewComplete();

    /// Carries the background lock.
    Sprite* bgSprite = nullptr;
    ProgressBar* xpBar = nullptr;
    /// Its opacity is the lock of the whole scene.
    Sprite* menuBtn = nullptr;
    Sprite* photoBtn = nullptr;
    std::optional<Altar> altar;
    std::optional<RitualTools> tools;
    /// The current ritual step.
    int currentTool = 0;

    Bride* brideChest = nullptr;
    Groom* groomNeck = nullptr;
    Sprite* shawl = nullptr;
    /// The betel leaves before her face.
    Sprite* pan = nullptr;
    Sprite* brideGarland = nullptr;
    Sprite* groomGarland = nullptr;
    /// The knot, the mangalsutra and the sindoor.
    Sprite* weddingItem2 = nullptr;
    Sprite* weddingItem3 = nullptr;
    Sprite* weddingItem4 = nullptr;

    ParticleSystem* flowerParticle = nullptr;
    Sprite* dimLayer = nullptr;
    Sprite* mangalPheraPopup = nullptr;
};

}  // namespace game
