#pragma once

#include "game/wedding/decoration_frame.h"

namespace game {

/// Level step 2: the flowers on the bride's bun and braid.
class GajaraView : public DecorationFrame {
public:
    static ScenePtr createScene();

    GajaraView();

private:
    void createItems() override;
    void showVariant(int category, int variant) override;
};

}  // namespace game
