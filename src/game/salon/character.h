#pragma once

#include "engine/scene/layer.h"
#include "game/salon/client.h"
#include "game/shell/helpers.h"

namespace game::salon {

/// The client's bald head: she blinks, watches the finger, and shuts her eyes for some tools.
class Character : public Layer {
public:
    explicit Character(std::span<const CharacterPart> parts);

    void lookAt(Vec2 finger);
    /// Leaves the eyes shut.
    void StopEyeBlink();
    /// Makes her lips flutter in the wind.
    void LipAction();
    /// Looks ahead, blinks and smiles again.
    void relax();

private:
    void StartEyeBlink();

    Sprite* eyes = nullptr;
    Sprite* openEyes = nullptr;
    Sprite* closedEyes = nullptr;
    /// The groom's are part of his face.
    Sprite* lips = nullptr;
    Vec2 eyeRestPosition;
};

}  // namespace game::salon
