#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/sdl/mix_limiter.h"

namespace test {
namespace {

using platform::MixLimiter;

constexpr int kRate = 44100;
constexpr int kDelay = MixLimiter::kLookAhead;

/// Interleaved stereo: a tone whose loudness `level` gives for each frame, the same on both sides.
std::vector<float> tone(int frames, float (*level)(int frame)) {
    std::vector<float> stereo;
    for (int frame = 0; frame < frames; ++frame) {
        const float sample = level(frame) * std::sin(2 * std::numbers::pi_v<float> * 440 * frame / kRate);
        stereo.insert(stereo.end(), {sample, sample});
    }
    return stereo;
}

/// Through the limiter in the device's blocks.
std::vector<float> limited(std::vector<float> stereo) {
    MixLimiter limiter(kRate);
    constexpr std::size_t kBlock = 2 * 1024;
    for (std::size_t start = 0; start < stereo.size(); start += kBlock)
        limiter.limit(std::span(stereo).subspan(start, std::min(kBlock, stereo.size() - start)));
    return stereo;
}

float peakOf(const std::vector<float>& stereo, int fromFrame, int toFrame) {
    float peak = 0;
    for (int i = 2 * fromFrame; i < 2 * toFrame; ++i) peak = std::max(peak, std::abs(stereo[i]));
    return peak;
}

/// How far the limiter turned each input frame down, at most, over the frames `from` to `to`; the sound is late.
float leastGainOf(const std::vector<float>& heard, const std::vector<float>& mix, int from, int to) {
    float most = 0;
    for (int frame = from; frame < to; ++frame) {
        if (std::abs(mix[2 * frame]) > 0.01f) most = std::max(most, heard[2 * (frame + kDelay)] / mix[2 * frame]);
    }
    return most;
}

TEST(MixLimiter, HoldsEffectsThatSoundTogetherBelowFullScaleSmoothlyAndLeavesTheRestAsItWas) {
    // One effect, then three at once for a tenth of a second, then one alone again.
    constexpr int kLoud = kRate / 10;
    constexpr int kQuietAgain = kRate / 5;
    const int frames = kRate * 7 / 10;
    const std::vector<float> mix =
        tone(frames, [](int frame) { return frame >= kLoud && frame < kQuietAgain ? 2.4f : 0.6f; });
    const std::vector<float> heard = limited(mix);

    EXPECT_LE(peakOf(heard, 0, frames), MixLimiter::kCeiling + 1e-6f);
    EXPECT_GT(peakOf(heard, kLoud + kDelay, kQuietAgain + kDelay), 0.8f * MixLimiter::kCeiling);
    // The gain falls before the peak and rises again over tens of milliseconds, rather than clipping the peaks.
    EXPECT_LT(leastGainOf(heard, mix, kLoud - kDelay / 2, kLoud), 0.9f);
    EXPECT_LT(leastGainOf(heard, mix, kQuietAgain + kRate / 100, kQuietAgain + kRate / 50), 0.9f);
    // Late by the look-ahead, and whole again once the gain has come back.
    for (int frame = kRate * 55 / 100; frame < frames; ++frame) {
        ASSERT_NEAR(heard[2 * frame], mix[2 * (frame - kDelay)], 1e-3) << "frame " << frame;
    }
    for (int frame = kDelay; frame < kLoud; ++frame) ASSERT_EQ(heard[2 * frame], mix[2 * (frame - kDelay)]);
}

}  // namespace
}  // namespace test
