/*
 * Runs lists of figures through the reduction and the formatting together and compares the final
 * text, for an odd count, an even count and figures that are all equal.
 */
#include "tools/bench/spread.h"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(Spread, ShowsTheMedianWithTheLeastAndTheMost) {
    const struct {
        std::vector<double> figures;
        int decimals;
        const char* text;
    } cases[] = {
        {{0.41, 0.30, 0.34}, 2, "0.34 (0.30–0.41)"},
        {{4, 1, 3, 2}, 1, "2.5 (1.0–4.0)"},
        {{16, 16, 16}, 0, "16"},
    };
    for (const auto& [figures, decimals, text] : cases) {
        EXPECT_EQ(tools::shown(tools::spreadOf(figures), decimals), text);
    }
}

}  // namespace
}  // namespace test
