#pragma once

#include "game/wedding/decoration_frame.h"

namespace game {

/// Level step 3: the palanquin.
class DolliDecoView : public DecorationFrame {
public:
    static ScenePtr createScene();

    DolliDecoView();

private:
    void createItems() override;
    void showVariant(int category, int variant) override;
    std::string companionImage(int category, int variant) const override;
    void showPalanquin(int variant);
    void showHanging(int category, int variant);

    /// The roof's edge, posts and rail, drawn over the curtains.
    Sprite* frontLayer = nullptr;
};

}  // namespace game
