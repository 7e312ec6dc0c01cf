#pragma once

#include "tests/support/game_test.h"

/// What a player does in a salon.
namespace test {

/// Turns the page forwards, or backwards for a negative count.
inline void turnSalonPages(GameTest& play, int pages) {
    for (int turn = 0; turn < std::abs(pages); ++turn) {
        play.tap(boxOnScreen(*play.sprites("Next.png").at(pages > 0 ? 1 : 0)).centre());
        play.wait(0.3);
    }
}

/// Picks the icon that stands at this x on the shelf.
inline void pickSalonTool(GameTest& play, float x) {
    play.tap(play.onScreen({x, 120 - game::phonePosChange / 3}));
}

/// Puts the finger down and zigzags over an area of the scene, leaving it down.
inline void workOver(GameTest& play, const Rect& area, int strokes = 10) {
    play.game().down(play.onScreen({area.x, area.top()}));
    for (int stroke = 1; stroke <= strokes; ++stroke) {
        const float y = area.top() - area.height * static_cast<float>(stroke) / static_cast<float>(strokes);
        play.game().slide(play.onScreen({stroke % 2 == 1 ? area.right() : area.x, y}), 0.3);
    }
}

constexpr Rect kScalp{200, 620, 360, 260};

}  // namespace test
