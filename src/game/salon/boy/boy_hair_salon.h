#pragma once

#include "game/salon/salon_frame.h"

namespace game {

/// The groom's hair salon. His beard is strands that start shaved, for the grower to bring out.
class BoyHairSalon : public salon::SalonFrame {
public:
    static ScenePtr createScene();

    BoyHairSalon();
};

}  // namespace game
