/*
 * Slides a picture with three answers in from the right over a dimmed scene. A touch counts while
 * popupSprite is unlocked; each answer locks it through answer() and ends in closePopup(), which
 * slides the parts out and removes the layer. The global isRateUsPopupOpn is true from
 * construction until that removal.
 */
#include "game/shell/rate_popup.h"

#include "game/shell/bridge.h"

namespace game {
namespace {

/// Where the popup's picture paints its two lower buttons.
constexpr Rect kCloseArea{62, 252, 300, 80};
constexpr Rect kNeverArea{403, 252, 300, 80};

/// In from the right, and later out to the left.
constexpr Vec2 kSlide{-1000, 0};

}  // namespace

RatePopup::RatePopup()
    : dimLayer(createDimLayer(*this, kControlsZ)),
      popupSprite(createSprite(*this, "PopupRate.png", oriented<Vec2>({1512, 464}, {1384, 592}), kControlsZ)),
      rateUsBtn(createSprite(*this, "PopupRateUs.png", popupSprite->position() + Vec2{0, -125}, kControlsZ)) {
    isRateUsPopupOpn = true;
    dimLayer->run(fadeTo(1, 150));
    // The parts are created 1000 to the right of their resting place: x 1512 comes to rest at 512,
    // and 1384 at 384.
    for (Sprite* part : {popupSprite, rateUsBtn}) part->run(backOut(moveBy(1, kSlide)));
}

void RatePopup::onTouchesBegan(const Touch&) {
    if (!isUnlocked(*popupSprite)) return;
    if (isTouched(*rateUsBtn)) {
        answer();
        BridgeClass::rateUs();
        rateUsBtn->run(sequence(pressBounce(), call([this] { closePopup(); })));
    }
    if (kCloseArea.contains(touchPoint)) {
        answer();
        closePopup();
    }
    if (kNeverArea.contains(touchPoint)) {
        answer();
        store().save(key::kRateNever, true);
        closePopup();
    }
}

void RatePopup::answer() {
    TapButton();
    lock(*popupSprite);
}

void RatePopup::closePopup() {
    dimLayer->run(fadeOut(1));
    for (Sprite* part : {popupSprite, rateUsBtn}) part->run(backIn(moveBy(1, kSlide)));
    // The delay matches the one second of the fade and the slide; a shorter one would remove the
    // parts in mid-move.
    run(sequence(delay(1), call([] { isRateUsPopupOpn = false; }), removeSelf()));
}

}  // namespace game
