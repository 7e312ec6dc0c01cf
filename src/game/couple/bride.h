#pragma once

#include <array>

#include "game/shell/helpers.h"

namespace game {

/// The bride as a layered figure. She is her own root sprite, the chest, whose canvas frames the other layers.
class Bride : public Sprite {
public:
    /// The makeup layers, as `maintainMKItm` and the picture files count them.
    enum Makeup { kBlush = 1, kEyeColour, kLipstick, kEyeShadow, kNoseRing, kEarrings, kNecklace };

    /// What differs from scene to scene.
    struct Look {
        /// The item that each makeup layer starts with; only the eyes and lips show theirs.
        int startingMakeup = 1;
        Vec2 necklacePosition;
        /// A picture that takes the place of the lipstick, whatever was chosen.
        const char* expression = nullptr;
    };

    /// In her starting look: dress 1, and no crown.
    static Bride* create(Node& parent, const Look& look, Vec2 position, float scale = 1, int z = 0);
    explicit Bride(const Look& look);

    // Item 0 takes the thing off; the dress, eyes and lips then go back to item 1.
    void wearDress(int item);
    void wearCrown(int item);
    void wearMakeup(int layer, int item);
    /// Puts on all that the player chose in her dress-up scene.
    void wearChoices();

    Sprite& dress() const { return *brideDress; }
    Sprite& face() const { return *brideFace; }
    Sprite& crown() const { return *brideCrown; }
    Sprite& makeup(int layer) const { return *brideMakeupLayers[layer - 1]; }
    /// Only for a look with an expression.
    Sprite& expression() const { return *lipsSprite; }

    // The ceremony's gifts. Each is made in its place, and fully shown.
    Sprite* addGarland();
    Sprite* addMangalsutra(Vec2 positionOnFace);
    Sprite* addSindoor();

private:
    void createMakeup(const Look& look);

    Sprite* brideDress = nullptr;
    Sprite* brideFace = nullptr;
    std::array<Sprite*, kNecklace> brideMakeupLayers{};
    Sprite* lipsSprite = nullptr;
    Sprite* brideCrown = nullptr;
};

}  // namespace game
