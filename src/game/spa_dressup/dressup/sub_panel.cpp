/*
 * Shows one `ItemList` at a time in a fixed set of slots, which are refilled whenever a list is
 * opened. `open` fills the slots, marks the worn item and slides the panel in, and its last step
 * runs the list to the top and lets it scroll. Whether an item is owned is kept in the lock of its
 * price box, so `isOwned` answers for the list opened last.
 */
#include "game/spa_dressup/dressup/sub_panel.h"

namespace game {
namespace {

constexpr float kClosedX = 1180.96f;
constexpr float kOpenX = 680.96f;
constexpr float kViewBottom = 25;
constexpr float kViewHeight = 576;
constexpr float kListInset = 20;

constexpr LabelStyle kPriceStyle{.font = "arial.ttf", .size = 25, .bold = true};
constexpr Colour kOwnedGrey{100, 100, 100};

Action goldGlow() {
    return repeatForever(sequence(tintTo(0.5f, {217, 192, 120}), tintTo(0.5f, {254, 254, 254})));
}

}  // namespace

SubPanel::SubPanel() : Sprite("SubToolPanel.png") {
    setPosition({kClosedX, oriented(334, 462)});
    const Size view{contentSize().width, kViewHeight};
    subScroll = addChild(std::make_unique<ScrollView>(view, view));
    subScroll->setPosition({0, kViewBottom});
    subScroll->setTouchEnabled(false);

    for (Slot& slot : slots) {
        slot.thumb = createSprite(subScroll->content(), "", {});
        slot.thumb->setVisible(false);
        slot.priceBox = createSprite(*slot.thumb, "PriceBox.png", {});
        slot.priceLabel = createLabel(*slot.priceBox, kPriceStyle, "", centreOf(*slot.priceBox));
    }
}

void SubPanel::open(const ItemList& list) {
    itemCount = list.layout.itemCount;
    subScroll->setListSize({contentSize().width - kListInset, static_cast<float>(itemCount) * list.layout.step});
    // A shorter list must not show leftovers: after 14 earrings, a list of 10 leaves four slots
    // unused.
    for (const Slot& slot : slots) slot.thumb->setVisible(false);
    // Items count from 1 and slots from 0, and a list may have at most the 14 items that `slots`
    // can hold.
    for (int item = 1; item <= itemCount; ++item) fillSlot(list, item);
    markWorn(*list.choice);

    // The list arrives at its far end and then runs up to its top, which shows a child that it scrolls.
    const auto showTop = [this] {
        subScroll->scrollTo(subScroll->topOffset(), 0.5f);
        subScroll->setTouchEnabled(!scrollLocked);
    };
    subScroll->setContentOffset({0, 0});
    // Stops a slide that is still under way, along with its pending `showTop`, and puts the panel
    // back outside, so each opening starts from the same place.
    close();
    run(sequence(exponentialOut(moveTo(0.5f, {kOpenX, position().y})), call(showTop)));
}

void SubPanel::fillSlot(const ItemList& list, int item) {
    const auto& [thumb, priceBox, priceLabel] = slots[item - 1];
    thumb->setVisible(true);
    thumb->setImage(formatted(list.thumbPattern.c_str(), item));
    thumb->setPosition({centreOf(subScroll->content()).x + kListInset,
                        list.layout.startY - list.layout.step * static_cast<float>(item - 1)});
    priceBox->setPosition(centreOf(*thumb) - Vec2{0, list.layout.priceBoxDrop});

    // The order of these tests matters, as 1 is odd too. Item 1 is free, the other odd items are
    // owned from the start, and the store is asked about even items alone. Item 4, if not bought,
    // costs `priceBase` + 50 * 3.
    if (item == 1) return markOwned(item, "Free");
    if (item % 2 == 1) return markOwned(item, "Own");
    if (store().getBool(list.purchaseKey(item))) return markOwned(item, list.ownedText);
    // The slot may still be unlocked from the list before, so the lock has to be set again.
    lock(*priceBox);
    priceLabel->setText(std::to_string(list.priceOf(item)));
    priceLabel->setColour(kBlack);
}

void SubPanel::close() {
    stopAllActions();
    setX(kClosedX);
}

void SubPanel::setScrollLocked(bool locked) {
    scrollLocked = locked;
    subScroll->setTouchEnabled(!locked);
}

std::optional<int> SubPanel::itemAt(Vec2 point) const {
    // Thumbs scrolled out of view keep their boxes in the content, so a point outside the view
    // must be turned away first.
    if (!subScroll->boundingBox().contains(toLocal(point))) return std::nullopt;
    const Vec2 inList = subScroll->content().toLocal(point);
    for (int item = 1; item <= itemCount; ++item) {
        if (slots[item - 1].thumb->boundingBox().contains(inList)) return item;
    }
    return std::nullopt;
}

void SubPanel::markOwned(int item, const char* text) {
    const Slot& slot = slots[item - 1];
    unlock(*slot.priceBox);
    slot.priceLabel->setText(text);
    slot.priceLabel->setColour(kOwnedGrey);
}

void SubPanel::markWorn(int item) {
    for (const Slot& slot : slots) {
        slot.thumb->stopAllActions();
        // A glow stopped halfway leaves its tint behind, so the colour is put back by hand.
        slot.thumb->setColour(kWhite);
    }
    if (item != 0) slots[item - 1].thumb->run(goldGlow());
}

}  // namespace game
