/*
 * Builds the row of plaques once and then only changes what they show. Icons and labels are
 * children of their plaque, so they are placed from its centre, and the pointers kept here serve
 * the later updates.
 */
#include "game/minigames/top_panel.h"

namespace game {
namespace {

constexpr float kHeartSpacing = 60;

Sprite& createPlaque(Node& parent, float x) {
    return *createSprite(parent, "CoinBox1.png", {x, topRowY()}, kControlsZ, 0.85f, 0.85f);
}

}  // namespace

TopPanel::TopPanel(Node& parent, const Layout& layout, int seconds) {
    if (layout.hasHearts) {
        Sprite& heartBox = createPlaque(parent, 672.77f);
        // The first heart goes one spacing left of the centre, so the three sit at -60, 0 and +60.
        Vec2 place{std::trunc(centreOf(heartBox).x - kHeartSpacing), centreOf(heartBox).y};
        for (int heart = 0; heart < kHearts; ++heart, place.x += kHeartSpacing) {
            heartIcons.push_back(createSprite(heartBox, "MG_lifeheart.png", place));
        }
    }
    Sprite& coinBox = createPlaque(parent, oriented(582, 454));
    coinLabel = createLabel(coinBox, kPlaqueStyle, "00", centreOf(coinBox));

    Sprite& timerBox = createPlaque(parent, layout.timerX);
    clockIcon = createSprite(timerBox, "TimeClock.png", centreOf(timerBox) + layout.clockOffset, kControlsZ);
    timerFace = createSprite(timerBox, "MG_TimerFace.png", centreOf(timerBox));
    timerLabel = createLabel(timerBox, kPlaqueStyle, "", centreOf(timerBox) + layout.secondsOffset);
    // Gives the empty label its first text, and sets its colour and the face to match.
    showSeconds(seconds);
}

void TopPanel::showCoins(int coins) {
    coinLabel->setText(std::to_string(coins));
}

void TopPanel::showSeconds(int seconds) {
    timerLabel->setText(formatted("00:%02d", seconds));
    // At 10 the figures are still white on the plain plaque; at 9 both change together.
    const bool isRunningOut = seconds < 10;
    timerLabel->setColour(isRunningOut ? kBlue : kWhite);
    timerFace->setVisible(isRunningOut);
}

void TopPanel::pulseClock() {
    clockIcon->run(repeatForever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1))));
}

void TopPanel::dimHeart(int index) {
    // The heart swells as it fades, then snaps back to normal size and stays dimmed. A layout
    // without hearts leaves `heartIcons` empty, so no index is valid there.
    heartIcons[index]->run(sequence(together(scaleTo(0.5f, 2), fadeTo(0.5f, 100)), scaleTo(0, 1)));
}

}  // namespace game
