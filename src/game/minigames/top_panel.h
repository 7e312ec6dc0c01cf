#pragma once

#include <vector>

#include "game/shell/helpers.h"

namespace game {

/// The three plaques of a mini game: hearts, coins and the seconds left.
class TopPanel {
public:
    static constexpr int kHearts = 3;

    struct Layout {
        bool hasHearts = true;
        float timerX = 233;
        /// From the centre of the timer's plaque.
        Vec2 clockOffset{-50, 3};
        Vec2 secondsOffset{25, 0};
    };

    TopPanel(Node& parent, const Layout& layout, int seconds);

    void showCoins(int coins);
    /// The last nine seconds show in blue.
    void showSeconds(int seconds);
    void pulseClock();
    void dimHeart(int index);

private:
    std::vector<Sprite*> heartIcons;
    Label* coinLabel;
    Sprite* clockIcon;
    /// Lights the plaque up, since blue figures cannot be read on a dark one.
    Sprite* timerFace;
    Label* timerLabel;
};

}  // namespace game
