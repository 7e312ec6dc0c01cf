/*
 * Turns the engine's touch and key listeners into virtual handlers. The constructor wires them up,
 * and registerTouch() starts the listening.
 */
#include "game/shell/touch_layer.h"

namespace game {

TouchLayer::TouchLayer()
    : touchListener(std::make_shared<TouchListener>()), keyListener(std::make_shared<KeyListener>()) {
    const auto passTo = [this](void (TouchLayer::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            // Converted before the handler runs, because isTouched() tests this point and not the
            // touch itself.
            touchPoint = toLocal(touch.location);
            (this->*handler)(touch);
            return true;
        };
    };
    touchListener->began = passTo(&TouchLayer::onTouchesBegan);
    touchListener->moved = passTo(&TouchLayer::onTouchesMoved);
    touchListener->ended = touchListener->cancelled = passTo(&TouchLayer::onTouchesEnded);
    keyListener->released = [this](Key key) { onKeyReleased(key); };
}

void TouchLayer::registerTouch() {
    listen(touchListener);
    listen(keyListener);
}

bool TouchLayer::isTouched(const Node& node) const {
    const Node* const space = node.parent();
    // A bounding box is in the space of the node's parent, so for deeper nodes the point goes out
    // to world space and back into that parent's.
    return node.boundingBox().contains(space == this ? touchPoint : space->toLocal(toWorld(touchPoint)));
}

}  // namespace game
