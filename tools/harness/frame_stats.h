#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace tools {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

/// Times in milliseconds.
class Samples {
public:
    void add(double sample) { samples_.push_back(sample); }
    int count() const { return static_cast<int>(samples_.size()); }

    double mean() const { return samples_.empty() ? 0 : std::reduce(samples_.begin(), samples_.end()) / count(); }
    double max() const { return percentile(100); }
    /// The least sample that this share of all samples does not exceed.
    double percentile(int share) const {
        if (samples_.empty()) return 0;
        std::vector<double> sorted = samples_;
        std::ranges::sort(sorted);
        return sorted[(sorted.size() * share + 99) / 100 - 1];
    }

private:
    std::vector<double> samples_;
};

struct FrameStats {
    /// A step, plus building the draw list.
    Samples logic;
    /// The same plus the drawing, for a frame that is drawn.
    Samples frame;
    /// The same plus the touch or key that came before the step: all that a player waits for.
    Samples whole;
    /// The most of any frame.
    int drawCalls = 0;
};

}  // namespace tools
