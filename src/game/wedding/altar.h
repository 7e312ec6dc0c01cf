#pragma once

#include <vector>

#include "game/shell/helpers.h"

namespace game {

/// The priest, the fire and the offerings round it. All wait out of sight until the groom has come.
class Altar {
public:
    explicit Altar(Node& parent);

    void enter();

private:
    Sprite* pandit;
    Sprite* havan;
    std::vector<Sprite*> bgItems;
};

}  // namespace game
