/*
 * Sorts a list of figures to find its median and extremes, and formats those three as the text of
 * a table cell.
 */
#include "tools/bench/spread.h"

#include <algorithm>
#include <cstdio>

namespace tools {

Spread spreadOf(std::vector<double> figures) {
    std::ranges::sort(figures);
    const std::size_t middle = figures.size() / 2;
    // For 1, 2, 3 and 4 the middle is index 2, so entries 1 and 2 are averaged to 2.5.
    const double median = figures.size() % 2 == 1 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
    return {median, figures.front(), figures.back()};
}

std::string shown(const Spread& spread, int decimals) {
    char text[64];
    // Compares the unrounded figures: 0.301 and 0.302 at two decimals still give "0.30
    // (0.30–0.30)".
    if (spread.least == spread.most) {
        std::snprintf(text, sizeof text, "%.*f", decimals, spread.median);
    } else {
        std::snprintf(text, sizeof text, "%.*f (%.*f–%.*f)", decimals, spread.median, decimals, spread.least, decimals,
                      spread.most);
    }
    return text;
}

}  // namespace tools
