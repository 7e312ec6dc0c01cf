#pragma once

#include <random>

#include "tools/harness/harness.h"

namespace tools {

/// Plays as a small child would: taps, bursts of taps, drags, the back key and the background, all from a seed.
class Monkey {
public:
    Monkey(Harness& game, std::uint32_t seed) : game_(game), chance_(seed) {}

    /// Plays for exactly this long, and ends with the finger up and the game in the foreground.
    void mash(double seconds);

private:
    void act();
    void burst();
    void scribble();
    /// Mostly somewhere on a sprite that can be seen, else anywhere.
    engine::Vec2 target();
    void rest(int most);
    int upTo(int most) { return std::uniform_int_distribution(0, most)(chance_); }
    engine::Vec2 pointIn(const engine::Rect& box);
    int stepsLeft() const { return stepsIn(until_ - game_.time()); }

    Harness& game_;
    std::mt19937 chance_;
    double until_ = 0;
};

}  // namespace tools
