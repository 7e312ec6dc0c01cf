#pragma once

#include <functional>

#include "engine/geometry.h"

namespace engine {

/// In design space.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
};

enum class Key { back };

struct TouchListener {
    /// Says whether the listener takes the touch, and so hears of its moves and its end.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// A touch that this listener takes goes to no listener below it.
    bool swallows = false;
    bool enabled = true;
};

struct KeyListener {
    std::function<void(Key)> released;
    bool enabled = true;
};

}  // namespace engine
