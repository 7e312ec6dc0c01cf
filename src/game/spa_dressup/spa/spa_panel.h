#pragma once

#include <vector>

#include "game/spa_dressup/spa/spa_tools.h"

namespace game::spa {

/// The shelf, with one page of tools on show. An icon's opacity is its state: usable, dimmed, or in the hand.
class Panel : public Sprite {
public:
    static constexpr int kDimmed = 100;
    static constexpr int kInHand = 0;

    Panel();

    /// Shows a page with its group of tools at its start.
    void showPage(int page);
    /// Dims a finished tool, and makes the next one of its group usable.
    void passOn(int finished);

    Sprite& icon(int tool) const { return *toolIcons[tool]; }

    Sprite* prevArrow;
    Sprite* nextArrow;

private:
    std::vector<Sprite*> toolIcons;
    std::vector<Sprite*> panelItems;
};

}  // namespace game::spa
