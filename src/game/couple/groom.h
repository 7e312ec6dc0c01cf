#pragma once

#include "game/shell/helpers.h"

namespace game {

/// The groom as a layered figure. He is his own root sprite, the neck, whose canvas frames the other layers.
class Groom : public Sprite {
public:
    /// In his starting look: dress 1, clean-shaven.
    static Groom* create(Node& parent, Vec2 position, float scale = 1);
    Groom();

    // Item 0 takes the thing off; the dress then goes back to item 1.
    void wearDress(int item);
    void wearBeard(int item);
    void wearMustache(int item);
    /// Puts on all that the player chose in his dress-up scene.
    void wearChoices();

    Sprite& dress() const { return *groomDress; }
    Sprite& beard() const { return *groomBeard; }
    Sprite& mustache() const { return *groomMustache; }

    /// The ceremony's garland, made in its place under his chin, and fully shown.
    Sprite* addGarland();
    /// The turban's layer, which only the ceremony has; it shows his extra item, if any.
    void addExtra();

private:
    Sprite* groomDress = nullptr;
    Sprite* groomFace = nullptr;
    Sprite* groomBeard = nullptr;
    Sprite* groomMustache = nullptr;
};

}  // namespace game
