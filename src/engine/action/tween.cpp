/*
 * Changes one property of a node over time. `start` has `begin_` note the node's present value;
 * each `advance` then turns the ticks used so far into a progress, bends it by the curve if there
 * is one, and has `apply_` write the property. Tweens to a target mix from the noted value, while
 * relative ones also correct it on the way. `start` must therefore come before `advance`.
 */
#include "engine/action/tween.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/progress_timer.h"

namespace engine {
namespace {

using Memory = Tween::Memory;

void rememberNothing(const Node&, Memory&) {}
void rememberPosition(const Node& node, Memory& memory) {
    memory.from = memory.written = node.position();
}
void rememberScale(const Node& node, Memory& memory) {
    memory.from = {node.scaleX(), node.scaleY()};
}
void rememberRotation(const Node& node, Memory& memory) {
    memory.from.x = memory.written.x = node.rotation();
}
void rememberOpacity(const Node& node, Memory& memory) {
    memory.from.x = static_cast<float>(node.opacity());
}
void rememberColour(const Node& node, Memory& memory) {
    memory.fromColour = node.colour();
}

// The height is 0 at both ends and full at t = 0.5, where 4 * 0.5 * 0.5 is 1.
Vec2 arc(float height, float t) {
    return {0, 4 * height * t * (1 - t)};
}

std::uint8_t channelBetween(float from, float to, float t) {
    // An eased progress can leave the range from 0 to 1, and converting a float that does not fit
    // a byte is undefined, so the clamp comes first.
    return static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, t), 0.0f, 255.0f));
}

// The curves are written for the start of a movement; `reversed` turns one round for its end.

Tween::Curve elastic(float period) {
    // A cosine, one swing for each `period` of progress, grows from a factor of 2^-10 to 1. At t =
    // 1 both factors are 1, which is the target.
    return [period](float t) { return std::exp2(10 * (t - 1)) * std::cos(radians(360) * (t - 1) / period); };
}

float back(float t) {
    constexpr float kOvershoot = 1.70158f;  // swings out by a tenth of the way
    // Stays below 0 until t is about 0.63, so the movement first backs away: t = 0.5 gives about
    // -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

Tween::Curve reversed(Tween::Curve curve) {
    // Mirrors the curve in both time and value: where `exponential` gives 0.03125 at 0.5, its
    // reverse gives 0.96875.
    return [curve = std::move(curve)](float t) { return 1 - curve(1 - t); };
}

}  // namespace

Tween::Tween(float seconds, Begin begin, Apply apply)
    : duration_(ticksOf(seconds)), begin_(begin), apply_(std::move(apply)) {}

Tween Tween::eased(Curve curve) && {
    // Replaces an earlier curve instead of combining with it, so the outermost easing counts.
    curve_ = std::move(curve);
    return std::move(*this);
}

Tween::operator Action() const& {
    return Action::of(*this);
}
Tween::operator Action() && {
    return Action::of(std::move(*this));
}

void Tween::start(Node& node) {
    elapsed_ = 0;
    begin_(node, memory_);
}

bool Tween::advance(Action::Turn& turn) {
    const Ticks taken = std::min(turn.budget, duration_ - elapsed_);
    turn.budget -= taken;
    elapsed_ += taken;
    // The end passes exactly 1 and skips the curve, whatever that would give there. A duration of
    // 0 comes here in its first turn and uses no budget.
    if (elapsed_ == duration_) {
        apply_(turn.node, memory_, 1);
        return true;
    }
    if (taken > 0) {
        const float t = static_cast<float>(elapsed_) / static_cast<float>(duration_);
        apply_(turn.node, memory_, curve_ ? curve_(t) : t);
    }
    return false;
}

Tween moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0);
}
Tween moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Tween jumpTo(float seconds, Vec2 position, float height) {
    return {seconds, rememberPosition, [=](Node& node, Memory& memory, float t) {
                node.setPosition(lerp(memory.from, position, t) + arc(height, t));
            }};
}

Tween jumpBy(float seconds, Vec2 offset, float height) {
    return {seconds, rememberPosition, [=](Node& node, Memory& memory, float t) {
                // What others have moved since the last write shifts the start. With an offset of
                // 100 from 0, x is written as 50 half-way; if another action then makes it 60, the
                // start becomes 10 and the end 110.
                memory.from += node.position() - memory.written;
                memory.written = memory.from + offset * t + arc(height, t);
                node.setPosition(memory.written);
            }};
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween scaleTo(float seconds, float scaleX, float scaleY) {
    return {seconds, rememberScale, [=](Node& node, Memory& memory, float t) {
                const Vec2 scale = lerp(memory.from, {scaleX, scaleY}, t);
                node.setScale(scale.x, scale.y);
            }};
}

Tween rotateTo(float seconds, float degrees) {
    return {seconds, rememberRotation, [=](Node& node, Memory& memory, float t) {
                // The remainder lies between -180 and 180: from 350 to 10 degrees it is 20, so the
                // node turns on towards 370 instead of back by 340. The last write then puts 10,
                // not 370.
                const float turn = std::remainder(degrees - memory.from.x, 360.0f);
                node.setRotation(t == 1 ? degrees : memory.from.x + turn * t);
            }};
}

Tween rotateBy(float seconds, float degrees) {
    return {seconds, rememberRotation, [=](Node& node, Memory& memory, float t) {
                // Corrects the start as `jumpBy` does, with the angle kept in x. The turn is not
                // reduced, so 720 degrees make two full rounds.
                memory.from.x += node.rotation() - memory.written.x;
                memory.written.x = memory.from.x + degrees * t;
                node.setRotation(memory.written.x);
            }};
}

Tween fadeTo(float seconds, int opacity) {
    return {seconds, rememberOpacity, [=](Node& node, Memory& memory, float t) {
                node.setOpacity(channelBetween(memory.from.x, static_cast<float>(opacity), t));
            }};
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}
Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween tintTo(float seconds, Colour colour) {
    return {seconds, rememberColour, [=](Node& node, Memory& memory, float t) {
                const Colour from = memory.fromColour;
                node.setColour({channelBetween(from.r, colour.r, t), channelBetween(from.g, colour.g, t),
                                channelBetween(from.b, colour.b, t)});
            }};
}

Tween progressFromTo(float seconds, float fromPercent, float toPercent) {
    return {seconds, rememberNothing, [=](Node& node, Memory&, float t) {
                // Both ends are given, so nothing is noted at the start. A node that is not a
                // `ProgressTimer` throws `std::bad_cast`.
                dynamic_cast<ProgressTimer&>(node).setPercent(std::lerp(fromPercent, toPercent, t));
            }};
}

Tween elasticIn(Tween tween, float period) {
    return std::move(tween).eased(elastic(period));
}
Tween elasticOut(Tween tween, float period) {
    return std::move(tween).eased(reversed(elastic(period)));
}
Tween backIn(Tween tween) {
    return std::move(tween).eased(back);
}
Tween backOut(Tween tween) {
    return std::move(tween).eased(reversed(back));
}
Tween exponentialIn(Tween tween) {
    return std::move(tween).eased(exponential);
}
Tween exponentialOut(Tween tween) {
    return std::move(tween).eased(reversed(exponential));
}

}  // namespace engine
