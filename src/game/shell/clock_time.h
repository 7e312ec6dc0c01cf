#pragma once

#include "game/shell/touch_layer.h"

namespace game {

/// Shows time passing while a face treatment acts. It swallows every touch, and removes itself after five seconds.
class ClockTime : public PopupLayer {
public:
    static std::unique_ptr<ClockTime> create() { return std::make_unique<ClockTime>(); }

    ClockTime();
};

}  // namespace game
