#pragma once

#include "game/shell/helpers.h"

namespace game {

/// The plaque that shows the balance, and the coins that go in and out of it.
class CoinBox : public Sprite {
public:
    CoinBox();

    void showBalance();
    /// Takes the price off the saved balance, and lets it float down from the box.
    void spend(int price);
    /// Adds to the saved balance at once, while a handful of coins hops over from `source`, a point of the parent.
    void earn(int coins, Vec2 source);

private:
    Label* coinLabel;
};

}  // namespace game
