/*
 * Builds the popup at scale zero and springs it open in half a second. The coin count is written
 * into the text once, so a later doubling does not show here. Taps on the two public buttons are
 * handled by the owner of the layer.
 */
#include "game/minigames/win_popup_layer.h"

namespace game {
namespace {

constexpr LabelStyle kTextStyle{.font = "Chunk.ttf", .size = 35, .outline = {{{150, 80, 74}, 3}}};

}  // namespace

WinPopupLayer::WinPopupLayer(int coins) {
    const float middle = screenCentre().x;
    Sprite* dimLayer = createSprite(*this, "Transparent.png", screenCentre());
    createSprite(*this, "MG_WinPopup.png", screenCentre());
    createSprite(*this, "MG_WinPopup_Text.png", {middle, 681});
    createSprite(*this, "MG_WinPopupcoin.png", {220.46f, 462.14f});
    videoBtn = createSprite(*this, "MG_WinPopup_VideoBtn.png", {middle, 332.2f});
    closeBtn = createSprite(*this, "MG_PopupCloseBtn.png", {655.66f, 689.04f});
    createLabel(*this, kTextStyle, "Watch a video to \ndouble your coin!", {middle, 566.58f});
    createLabel(*this, kTextStyle, formatted("You Won \n%d coins!", coins), {428.03f, 463.91f});

    const auto opened = [this, dimLayer] {
        dimLayer->run(fadeIn(0.3f));
        unlock(*videoBtn);
    };
    // The dimming picture is a child and scales with the popup, so it stays unseen until full size
    // is reached and then fades in.
    dimLayer->setOpacity(0);
    lock(*videoBtn);
    setScale(0);
    run(sequence(elasticOut(scaleTo(0.5f, 1)), call(opened)));
}

}  // namespace game
