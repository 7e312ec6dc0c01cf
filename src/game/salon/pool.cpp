/*
 * Makes its sprites once and lends them out from the front: the first `liveCount_` entries of
 * `sprites_` and `places_` are live, and adding or parking an item moves that border.
 */
#include "game/salon/pool.h"

#include "game/shell/helpers.h"

namespace game::salon {

Pool::Pool(Node& parent, int z, const char* image, Vec2 anchor) {
    // Kept together, the sprites of a pool are drawn in one batch.
    Node* group = parent.addChild(std::make_unique<Node>(), z);
    sprites_.resize(kCapacity);
    places_.resize(kCapacity);
    for (Sprite*& sprite : sprites_) {
        sprite = createSprite(*group, image, kParkingPosition);
        sprite->setAnchor(anchor);
        sprite->setVisible(false);
    }
}

Sprite* Pool::add(Vec2 position, int strandIndex) {
    if (liveCount_ == kCapacity) return nullptr;
    places_[liveCount_] = position;
    Sprite& item = *sprites_[liveCount_++];
    item.setVisible(true);
    item.setScale(0);
    item.setPosition(position);
    // Strand 7 gives tag 1007, from which `strandOf` gets 7 back.
    item.setTag(kFirstTag + strandIndex);
    return &item;
}

bool Pool::hasItemWithin(float radius, Vec2 point) const {
    return std::ranges::any_of(std::span(places_).first(liveCount_),
                               [=](Vec2 place) { return distance(place, point) < radius; });
}

void Pool::parkFrom(std::size_t first) {
    // `live()` needs the old count here, so the border moves after the loop. With five live and
    // `first` 3, items 3 and 4 are parked.
    for (Sprite* item : live().subspan(first)) {
        item->stopAllActions();
        item->setVisible(false);
        item->setPosition(kParkingPosition);
        item->setTag(kParkedTag);
    }
    liveCount_ = first;
}

}  // namespace game::salon
