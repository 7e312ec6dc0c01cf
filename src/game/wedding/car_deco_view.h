/*
 * Supplies the car's layers and the way each new variant appears, leaving touches, thumbs and
 * progress to the base frame.
 */
#pragma once

#include "game/wedding/decoration_frame.h"

namespace game {

/// Level step 4: the wedding car.
class CarDecoView : public DecorationFrame {
public:
    static ScenePtr createScene();

    CarDecoView();

private:
    void createItems() override;
    void showVariant(int category, int variant) override;
    std::string companionImage(int category, int variant) const override;
};

}  // namespace game
