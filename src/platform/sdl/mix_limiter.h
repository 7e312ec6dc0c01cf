#pragma once

#include <array>
#include <span>

namespace platform {

/// Effects that start together add up, and past full scale they would clip. The player mixes in floats, which carry
/// such peaks unharmed, and this turns the mix down wherever it would pass kCeiling. It hands the sound on
/// kLookAhead frames late, so that the gain has begun to fall smoothly before a peak goes out; the gain comes back up
/// over about kReleaseSeconds.
class MixLimiter {
public:
    static constexpr float kCeiling = 0.89f;  // -1 dBFS
    static constexpr int kLookAhead = 64;
    static constexpr float kReleaseSeconds = 0.05f;
    static constexpr int kStereo = 2;

    explicit MixLimiter(int sampleRate);

    /// Interleaved stereo, in place.
    void limit(std::span<float> stereo);

private:
    static constexpr int kWindow = kLookAhead + 1;

    float rise_;
    /// Rings over the last kWindow frames: the gain that each wanted, the least wanted in the window ending there,
    /// and the frames themselves.
    std::array<float, kWindow> wanted_;
    std::array<float, kWindow> least_;
    std::array<std::array<float, kStereo>, kWindow> delayed_{};
    double sumOfLeast_ = kWindow;
    float gain_ = 1;
    int at_ = 0;
};

}  // namespace platform
