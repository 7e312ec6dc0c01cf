#pragma once

#include "tests/support/game_test.h"

/// What a player does in the ceremony.
namespace test {

inline std::string ritualTool(int step) {
    constexpr int kPictures[] = {6, 7, 1, 2, 3, 4, 5};
    return formatted("IndianWedd_Thumb_%d.png", kPictures[step]);
}

/// Taps a step's tool until it is taken.
inline void performRitual(GameTest& play, int step) {
    const Sprite& tool = play.sprite(ritualTool(step));
    play.waitUntil([&] { return tool.opacity() == kOpaque; });
    play.waitUntil([&] {
        play.tapOn(ritualTool(step));
        return tool.opacity() != kOpaque;
    });
}

}  // namespace test
