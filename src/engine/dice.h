#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

namespace engine {

/// The game's sources of chance. Given a seed, all of them replay exactly.
class Dice {
public:
    explicit Dice(std::optional<std::uint32_t> seed);

    /// From the shared Mersenne Twister: a whole number in [low, high], and a real one in [low, high).
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(shared_); }
    float wholeAsFloat(int low, int high) { return static_cast<float>(between(low, high)); }
    float real(float low, float high) { return std::uniform_real_distribution(low, high)(shared_); }

    /// From `arc4random()`, or its seeded stand-in: 32 bits, a number in [0, count), and fractions in [0, 1) and [0,
    /// 1].
    std::uint32_t bits();
    int below(int count) { return static_cast<int>(bits() % static_cast<std::uint32_t>(count)); }
    float fraction() { return static_cast<float>(bits() >> 8) * 0x1p-24f; }
    float closedFraction() { return static_cast<float>(bits() / 4294967295.0); }

    template <class Range>
    void shuffle(Range& range) {
        std::shuffle(range.begin(), range.end(), shuffler_);
    }

    /// A number in [-1, 1) for decoration, from a source of its own so that particles never change the play.
    float jitter() { return std::uniform_real_distribution(-1.0f, 1.0f)(decoration_); }

private:
    std::mt19937 shared_;
    std::mt19937 shuffler_;
    std::minstd_rand decoration_;
    std::optional<std::mt19937> seededBits_;
};

}  // namespace engine
