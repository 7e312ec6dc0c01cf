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

TEST(MixLimiter, HoldsEffectsThatSoundTogetherBelowFullScaleAndLeavesTheRestAsItWas) {
    // Three effects at once for a tenth of a second, then one alone.
    const int frames = kRate * 6 / 10;
    const std::vector<float> mix = tone(frames, [](int frame) { return frame < kRate / 10 ? 2.4f : 0.6f; });
    const std::vector<float> heard = limited(mix);

    EXPECT_LE(peakOf(heard, 0, frames), MixLimiter::kCeiling);
    EXPECT_GT(peakOf(heard, 0, kRate / 10), 0.8f * MixLimiter::kCeiling);
    // Late by the look-ahead, and whole again once the gain has come back.
    for (int frame = kRate * 45 / 100; frame < frames; ++frame) {
        ASSERT_NEAR(heard[2 * frame], mix[2 * (frame - kDelay)], 1e-3) << "frame " << frame;
    }
    const std::vector<float> quiet = tone(kRate / 10, [](int) { return 0.8f; });
    const std::vector<float> heardQuiet = limited(quiet);
    for (int frame = kDelay; frame < kRate / 10; ++frame) ASSERT_EQ(heardQuiet[2 * frame], quiet[2 * (frame - kDelay)]);
}

}  // namespace
}  // namespace test
