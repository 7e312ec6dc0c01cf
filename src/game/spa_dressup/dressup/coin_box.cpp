/*
 * Shows TotalCoin on a label and animates payments. spend() and earn() change the balance first
 * and then refresh the label, while flyCoinsFrom() is pure show and leaves the balance alone.
 */
#include "game/spa_dressup/dressup/coin_box.h"

namespace game {
namespace {

constexpr int kFlyingCoins = 10;
constexpr float kHopHeight = 150;
constexpr LabelStyle kFloatingPriceStyle{.font = "arial.ttf", .size = 35};

}  // namespace

CoinBox::CoinBox()
    : Sprite("CoinBox1.png"), coinLabel(createLabel(*this, kPlaqueStyle, "", centreOf(*this) + Vec2{0, 5})) {
    setPosition({548.86f, topRowY()});
    setScale(0.85f);
    showBalance();
}

void CoinBox::showBalance() {
    coinLabel->setText(std::to_string(TotalCoin));
}

void CoinBox::spend(int price) {
    // addCoin() is handed the new total, not the difference: 500 coins less a price of 300 passes
    // 200. Nothing here stops the total from going below zero, so the caller compares price and
    // balance first.
    addCoin(TotalCoin - price);
    showBalance();
    Label* floating = createLabel(*coinLabel, kFloatingPriceStyle, std::to_string(price), centreOf(*coinLabel));
    floating->setColour(kYellow);
    floating->run(sequence(together(moveBy(0.5f, {0, -100}), fadeOut(0.5f)), removeSelf()));
}

void CoinBox::earn(int coins) {
    addCoin(TotalCoin + coins);
    showBalance();
}

void CoinBox::flyCoinsFrom(Vec2 source) {
    for (int i = 1; i <= kFlyingCoins; ++i) {
        const Vec2 landing{dice().wholeAsFloat(260, 514), dice().wholeAsFloat(470, 774)};
        // The coins are children of the box's parent, so the source, the landing points and the
        // box's position() share one space. Coin i waits 0.1 * i seconds and hops twice for 0.5
        // each: the first arrives after 1.1 seconds, the tenth after 2.
        createSprite(*parent(), "ExtraCoin.png", source, kEffectsZ, 0, 0)
            ->run(sequence(delay(0.1f * static_cast<float>(i)),
                           together(scaleTo(0.5f, 0.8f), jumpTo(0.5f, landing, kHopHeight)),
                           together(jumpTo(0.5f, position(), kHopHeight), scaleTo(0.5f, 0)),
                           call([] { playSound("CoinAdd.mp3"); }), removeSelf()));
    }
}

}  // namespace game
