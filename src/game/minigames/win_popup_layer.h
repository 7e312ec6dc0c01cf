#pragma once

#include "engine/scene/layer.h"
#include "game/shell/helpers.h"

namespace game {

/// Tells what a game has won, and offers to double it for a video. It springs open when it is made.
class WinPopupLayer : public Layer {
public:
    explicit WinPopupLayer(int coins);

    /// Locked until the popup has sprung open.
    Sprite* videoBtn;
    Sprite* closeBtn;
};

}  // namespace game
