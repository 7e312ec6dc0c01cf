#include "platform/sdl/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

MixLimiter::MixLimiter(int sampleRate) : rise_(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)))) {
    wanted_.fill(1);
    least_.fill(1);
}

void MixLimiter::limit(std::span<float> stereo) {
    for (std::size_t frame = 0; frame + kStereo <= stereo.size(); frame += kStereo) {
        float* const sample = &stereo[frame];
        const float loudest = std::max(std::abs(sample[0]), std::abs(sample[1]));
        // Every window that holds the frame about to go out has a least gain no more than that frame wants, and so
        // has their average.
        wanted_[at_] = loudest > kCeiling ? kCeiling / loudest : 1.0f;
        const float least = *std::ranges::min_element(wanted_);
        sumOfLeast_ += least - least_[at_];
        least_[at_] = least;
        gain_ = std::min(static_cast<float>(sumOfLeast_ / kWindow), gain_ + (1 - gain_) * rise_);

        delayed_[at_] = {sample[0], sample[1]};
        at_ = (at_ + 1) % kWindow;
        sample[0] = delayed_[at_][0] * gain_;
        sample[1] = delayed_[at_][1] * gain_;
    }
}

}  // namespace platform
