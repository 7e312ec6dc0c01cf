#pragma once

#include "game/wedding/decoration_frame.h"

namespace game {

/// Level step 1: the invitation card.
class InviteCardView : public DecorationFrame {
public:
    static ScenePtr createScene();

    InviteCardView();

private:
    void createItems() override;
    void showVariant(int category, int variant) override;

    Sprite* nameFrame = nullptr;
};

}  // namespace game
