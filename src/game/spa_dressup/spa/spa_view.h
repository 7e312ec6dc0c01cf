#pragma once

#include "game/spa_dressup/spa/spa_frame.h"

namespace game {

/// The bride's spa.
class SpaView : public spa::SpaFrame {
public:
    static ScenePtr createScene();

    SpaView();
};

}  // namespace game
