#pragma once

#include <functional>
#include <string>

#include "game/shell/helpers.h"

namespace game {

struct ListLayout {
    int itemCount;
    /// The y of item 1 in the scrolled list, and the distance down to the next.
    float startY;
    float step;
    /// How far below a thumb's centre its price box lies.
    float priceBoxDrop = 70;
};

/// One category of things to wear. Items count from 1; each pattern has one "%d" field, for the item.
struct ItemList {
    ListLayout layout{};
    std::string thumbPattern;
    int priceBase = 0;
    std::string purchaseKeyPattern;
    /// What the price box says of an item bought earlier.
    const char* ownedText = "Free";
    /// The entry of the dress-up choices that holds the item worn.
    int* choice = nullptr;
    /// Puts an item on the figure; 0 takes it off.
    std::function<void(int item)> wear;
    /// The stars that go with putting one on.
    std::function<void()> sparkle;

    int priceOf(int item) const { return priceBase + 50 * (item - 1); }
    std::string purchaseKey(int item) const { return formatted(purchaseKeyPattern.c_str(), item); }
};

}  // namespace game
