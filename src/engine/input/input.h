#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/listeners.h"

namespace engine {

class Director;

using FingerId = std::int64_t;

/// Hands touches and keys to the listeners of the top scene, the one drawn last first.
/// There is one finger: others are ignored until it lifts.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    void touchDown(FingerId finger, Vec2 location);
    void touchMove(FingerId finger, Vec2 location);
    void touchUp(FingerId finger, Vec2 location);
    void cancelTouch();
    void releaseKey(Key key);

private:
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    void deliver(Handler handler, Vec2 location);

    Director& director_;
    std::optional<FingerId> finger_;
    Vec2 location_;
    std::vector<std::weak_ptr<TouchListener>> takers_;
    /// A touch belongs to the showing of the scene in which it began.
    int sceneChangesAtDown_ = 0;
};

}  // namespace engine
