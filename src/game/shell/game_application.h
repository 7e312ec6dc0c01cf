#pragma once

#include "game/shell/game_state.h"

namespace game {

/// Start-up, and going to the background and back.
class GameApplication : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override;
    void startUp() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace game
