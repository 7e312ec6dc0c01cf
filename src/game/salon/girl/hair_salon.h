#pragma once

#include "game/salon/salon_frame.h"

namespace game {

/// The bride's hair salon.
class hairSalon : public salon::SalonFrame {
public:
    static ScenePtr createScene();

    hairSalon();
};

}  // namespace game
