/*
 * Plays a fixed show over a dimmed screen: a clock slides in from the right, its inner picture
 * turns once, and it leaves to the left.
 */
#include "game/shell/clock_time.h"

namespace game {

ClockTime::ClockTime() {
    Node* dimLayer = createDimLayer(*this, 0);
    // The last step removes the whole popup at 1 + 3 + 1 = 5 seconds, just as the clock's own
    // steps end: 1 + 2 + 0.5 + 0.5 + 1.
    dimLayer->run(sequence(fadeTo(1, 200), delay(3), fadeOut(1), call([this] { removeFromParent(); })));

    const Vec2 oneScreen{contentSize().width, 0};
    Sprite* clock = createSprite(*this, "Clock_1.png", screenCentre() + oneScreen);
    clock->run(sequence(backOut(moveTo(1, screenCentre())), delay(2), backOut(scaleTo(0.5f, 1.1f)),
                        backIn(scaleTo(0.5f, 1)), backIn(moveTo(1, screenCentre() - oneScreen))));

    createSprite(*clock, "Clock_2.png", centreOf(*clock))->run(sequence(delay(1), rotateBy(2, 360)));
}

}  // namespace game
