#pragma once

#include <array>
#include <optional>

#include "engine/scene/scroll_view.h"
#include "game/spa_dressup/dressup/item_list.h"

namespace game {

/// The panel that slides in from the right with one list's thumbs and prices.
class SubPanel : public Sprite {
public:
    SubPanel();

    /// Fills the slots and slides in anew.
    void open(const ItemList& list);
    void close();
    /// Keeps the list from scrolling, while a popup is over it.
    void setScrollLocked(bool locked);

    /// The item whose thumb shows at a point of the design space.
    std::optional<int> itemAt(Vec2 point) const;
    /// Free, owned from the start, or bought.
    bool isOwned(int item) const { return isUnlocked(*slots[item - 1].priceBox); }
    void markOwned(int item, const char* text);
    /// Makes this item's thumb glow, and no other; 0 for none.
    void markWorn(int item);

private:
    struct Slot {
        Sprite* thumb;
        /// Its opacity is the owned flag.
        Sprite* priceBox;
        Label* priceLabel;
    };

    void fillSlot(const ItemList& list, int item);

    ScrollView* subScroll;
    std::array<Slot, 14> slots{};
    int itemCount = 0;
    bool scrollLocked = false;
};

}  // namespace game
