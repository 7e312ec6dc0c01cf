#pragma once

#include "game/spa_dressup/spa/spa_frame.h"

namespace game {

/// The groom's spa.
class BoySpaView : public spa::SpaFrame {
public:
    static ScenePtr createScene();

    BoySpaView();
};

}  // namespace game
