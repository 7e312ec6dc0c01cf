/*
 * Grows the popup over a dimmed scene and shrinks it away again, while `state` follows the
 * question from asking to answered to closed.
 */
#include "game/spa_dressup/dressup/earn_more_popup.h"

namespace game {

EarnMorePopup* EarnMorePopup::create(Node& parent) {
    Node* dimLayer = createDimLayer(parent, kEffectsZ, 3);
    return parent.addChild(std::make_unique<EarnMorePopup>(*dimLayer), kEffectsZ);
}

EarnMorePopup::EarnMorePopup(Node& dimLayer) : Sprite("EarnMorePopup.png"), dimLayer(dimLayer) {
    setPosition(screenCentre());
    setScale(0);
}

void EarnMorePopup::open() {
    state = State::asking;
    dimLayer.run(fadeTo(0.5f, 150));
    run(backOut(scaleTo(0.5f, 1)));
}

void EarnMorePopup::pressButton() {
    state = State::answered;
    run(repeat(sequence(backIn(scaleTo(0.2f, 0.9f)), backOut(scaleTo(0.2f, 1))), 2));
}

void EarnMorePopup::close(std::function<void()> whenClosed) {
    state = State::answered;
    dimLayer.run(fadeOut(0.3f));
    // The state turns closed before `whenClosed` runs, so a callback that asks `isOpen` gets
    // false.
    run(sequence(backIn(scaleTo(0.5f, 0)), call([this] { state = State::closed; }), call(std::move(whenClosed))));
}

}  // namespace game
