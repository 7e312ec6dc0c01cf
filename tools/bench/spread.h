#pragma once

#include <string>
#include <vector>

namespace tools {

/// What one figure came to over the rounds.
struct Spread {
    double median = 0;
    double least = 0;
    double most = 0;
};

/// Of at least one figure. The median of an even count is halfway between the middle two.
Spread spreadOf(std::vector<double> figures);

/// "0.34 (0.30–0.41)": the median, then the least and the most; just the median if they are all one.
std::string shown(const Spread& spread, int decimals);

}  // namespace tools
