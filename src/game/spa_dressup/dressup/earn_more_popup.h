#pragma once

#include "game/shell/helpers.h"

namespace game {

/// Offers the mini games when an item costs more than the balance. It waits at scale 0.
class EarnMorePopup : public Sprite {
public:
    /// Where its picture paints the button, in the scene.
    static constexpr Rect kButtonArea{234, 322, 300, 88};

    static EarnMorePopup* create(Node& parent);
    explicit EarnMorePopup(Node& dimLayer);

    void open();
    void pressButton();
    void close(std::function<void()> whenClosed = [] {});

    /// From `open` until it has shrunk away.
    bool isOpen() const { return state != State::closed; }
    /// At its full size, it has every touch to itself.
    bool isFullSize() const { return scaleX() == 1; }
    /// It takes one answer for each opening.
    bool awaitsAnswer() const { return state == State::asking; }

private:
    enum class State { closed, asking, answered };

    Node& dimLayer;
    State state = State::closed;
};

}  // namespace game
