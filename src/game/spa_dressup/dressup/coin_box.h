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
    void earn(int coins);
    /// Lets a handful of coins hop over from a point of the parent.
    void flyCoinsFrom(Vec2 source);

private:
    Label* coinLabel;
};

}  // namespace game
