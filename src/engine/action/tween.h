#pragma once

#include <functional>

#include "engine/action/action.h"
#include "engine/colour.h"
#include "engine/geometry.h"

namespace engine {

/// An action that changes one property smoothly, and so can be eased. Eased or not, it ends exactly on its target.
class Tween {
public:
    /// What a tween remembers of its node.
    struct Memory {
        Vec2 from;
        /// What it last wrote, by which a relative tween sees what other actions have added since.
        Vec2 written;
        Colour fromColour;
    };
    using Begin = void (*)(const Node& node, Memory& memory);
    using Apply = std::function<void(Node& node, Memory& memory, float progress)>;
    using Curve = std::function<float(float)>;

    Tween(float seconds, Begin begin, Apply apply);

    Tween eased(Curve curve) &&;
    operator Action() const&;
    operator Action() &&;

    void start(Node& node);
    bool advance(Action::Turn& turn);

private:
    Ticks duration_;
    Ticks elapsed_ = 0;
    Begin begin_;
    Apply apply_;
    Curve curve_;
    Memory memory_;
};

Tween moveTo(float seconds, Vec2 position);
/// Relative moves, jumps and turns that run at the same time add up.
Tween moveBy(float seconds, Vec2 offset);
/// One arc, `height` above the straight line.
Tween jumpTo(float seconds, Vec2 position, float height);
Tween jumpBy(float seconds, Vec2 offset, float height);

Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, float scaleX, float scaleY);

/// Takes the shorter way round.
Tween rotateTo(float seconds, float degrees);
Tween rotateBy(float seconds, float degrees);

/// Opacity truncates: a fade from 254 to 255 reads 254 until its end.
Tween fadeTo(float seconds, int opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);
Tween tintTo(float seconds, Colour colour);

/// For a `ProgressTimer`.
Tween progressFromTo(float seconds, float fromPercent, float toPercent);

constexpr float kElasticPeriod = 0.3f;

Tween elasticIn(Tween tween, float period = kElasticPeriod);
Tween elasticOut(Tween tween, float period = kElasticPeriod);
Tween backIn(Tween tween);
Tween backOut(Tween tween);
Tween exponentialIn(Tween tween);
Tween exponentialOut(Tween tween);

}  // namespace engine
