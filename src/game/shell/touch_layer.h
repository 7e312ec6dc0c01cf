#pragma once

#include "game/shell/helpers.h"

namespace game {

/// A layer that hears touches and keys: the base of every scene, and of the popups that lie over one.
class TouchLayer : public Layer {
protected:
    TouchLayer();

    /// Until this is called the layer hears nothing.
    void registerTouch();

    // `touchPoint` is up to date in each of these. Every touch is taken, and a cancelled one ends like any other.
    virtual void onTouchesBegan(const Touch& /*touch*/) {}
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

    /// Whether `touchPoint` lies in the bounding box of a node anywhere below this layer.
    bool isTouched(const Node& node) const;

    /// The latest touch, in the layer's own space.
    Vec2 touchPoint;
    const std::shared_ptr<TouchListener> touchListener;
    const std::shared_ptr<KeyListener> keyListener;
};

/// A layer over a scene that listens from the start, and lets no touch through.
class PopupLayer : public TouchLayer {
protected:
    PopupLayer() {
        touchListener->swallows = true;
        registerTouch();
    }
};

}  // namespace game
