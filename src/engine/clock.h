#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

/// Game time is counted in whole ticks, so that durations add up without drift.
using Ticks = std::int64_t;

constexpr int kStepsPerSecond = 60;
constexpr Ticks kTicksPerStep = 1000;
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

inline Ticks ticksOf(float seconds) {
    return seconds > 0 ? std::llround(static_cast<double>(seconds) * kStepsPerSecond * kTicksPerStep) : 0;
}

/// Turns the wall clock into fixed logic steps, whatever the display's rate.
class StepPacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr int kMostCatchUp = 4;

    explicit StepPacer(TimePoint now) { restart(now); }

    /// Forgets the time gone by: after the background, or after building a scene.
    void restart(TimePoint now) { nextStep_ = now + kStep; }

    /// How many steps to take now. Time beyond `kMostCatchUp` steps is let go.
    int stepsDue(TimePoint now) {
        if (now < nextStep_) return 0;
        const auto due = 1 + (now - nextStep_) / kStep;
        nextStep_ += due * kStep;
        return due < kMostCatchUp ? static_cast<int>(due) : kMostCatchUp;
    }

    TimePoint nextStep() const { return nextStep_; }

private:
    static constexpr std::chrono::nanoseconds kStep{1'000'000'000 / kStepsPerSecond};

    TimePoint nextStep_;
};

}  // namespace engine
