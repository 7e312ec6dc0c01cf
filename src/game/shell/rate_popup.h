#pragma once

#include "game/shell/touch_layer.h"

namespace game {

/// Asks for a rating, over the main menu: now, later or never.
class RatePopup : public PopupLayer {
public:
    static std::unique_ptr<RatePopup> create() { return std::make_unique<RatePopup>(); }

    RatePopup();

private:
    void onTouchesBegan(const Touch& touch) override;
    void answer();
    void closePopup();

    Node* dimLayer;
    /// Its opacity is the popup's lock.
    Sprite* popupSprite;
    Sprite* rateUsBtn;
};

}  // namespace game
