/*
 * Follows one finger from touch down to its end and passes it to the listeners that took it.
 * touchDown() asks the top scene's listeners in turn and records the takers; later moves, ends and
 * cancels go through deliver() to those alone. Nothing is delivered once the director's count of
 * scene changes differs from the one noted at the start.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/scene/director.h"

namespace engine {
namespace {

template <class Listener>
std::vector<std::weak_ptr<Listener>> topmostFirst(const Scene& scene,
                                                  const std::shared_ptr<Listener>& (Node::*listenerOf)() const) {
    std::vector<std::weak_ptr<Listener>> listeners;
    scene.visitInDrawOrder([&](const Node& node) {
        // Inserting at the front reverses the draw order. The pointers are weak because a handler
        // may remove nodes whose listeners are still waiting their turn.
        if (const auto& listener = (node.*listenerOf)()) listeners.insert(listeners.begin(), listener);
    });
    return listeners;
}

}  // namespace

void Input::touchDown(FingerId finger, Vec2 location) {
    if (finger_) return;
    finger_ = finger;
    location_ = location;
    takers_.clear();
    sceneChangesAtDown_ = director_.sceneChanges();
    if (!director_.takesInput()) return;

    for (const auto& candidate : topmostFirst(*director_.topScene(), &Node::touchListener)) {
        const auto listener = candidate.lock();
        // The lock keeps the listener alive during its own call. `began` must be set, as it is
        // called without the check that deliver() makes for the other handlers.
        if (!listener || !listener->enabled || !listener->began({location, location})) continue;
        takers_.push_back(listener);
        if (listener->swallows) break;
    }
}

void Input::touchMove(FingerId finger, Vec2 location) {
    if (finger_ == finger) deliver(&TouchListener::moved, location);
}

void Input::touchUp(FingerId finger, Vec2 location) {
    if (finger_ != finger) return;
    // Cleared before delivery, so a handler that leads to cancelTouch() can't end the same touch
    // twice.
    finger_.reset();
    deliver(&TouchListener::ended, location);
}

void Input::cancelTouch() {
    if (!finger_) return;
    finger_.reset();
    deliver(&TouchListener::cancelled, location_);
}

void Input::releaseKey(Key key) {
    if (!director_.takesInput()) return;
    for (const auto& candidate : topmostFirst(*director_.topScene(), &Node::keyListener)) {
        if (const auto listener = candidate.lock(); listener && listener->enabled) listener->released(key);
    }
}

void Input::deliver(Handler handler, Vec2 location) {
    // The stored location moves on even if nothing is delivered. Going from (10, 10) to (12, 10)
    // reports (10, 10) as the previous one.
    const Touch touch{location, std::exchange(location_, location)};
    if (!director_.takesInput() || director_.sceneChanges() != sceneChangesAtDown_) return;
    for (const auto& taker : takers_) {
        const auto listener = taker.lock();
        if (listener && listener->enabled && (*listener).*handler) ((*listener).*handler)(touch);
    }
}

}  // namespace engine
