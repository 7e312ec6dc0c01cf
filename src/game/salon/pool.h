#pragma once

#include <concepts>
#include <span>
#include <vector>

#include "engine/scene/sprite.h"

namespace game::salon {

constexpr const char* kBubbleImage = "bubbleSpa.png";

/// Ready-made bubbles or drops, so that washing makes and destroys no sprite. The live ones come first, in the order
/// of their adding, and the others wait, hidden, at the parking position. Only the pool places its items.
class Pool {
public:
    static constexpr std::size_t kCapacity = 1000;

    /// The index of the strand that a live item sits on.
    static int strandOf(const engine::Sprite& item) { return item.tag() - kFirstTag; }

    Pool(engine::Node& parent, int z, const char* image, engine::Vec2 anchor);

    /// The item starts at scale 0. A full pool gives none. The caller may animate the item, but never move it.
    engine::Sprite* add(engine::Vec2 position, int strandIndex);
    bool hasItemWithin(float radius, engine::Vec2 point) const;

    /// Closes the gaps by moving places and tags down; each sprite keeps its own animation.
    void removeIf(std::predicate<const engine::Sprite&> auto goes) {
        std::size_t kept = 0;
        for (const engine::Sprite* item : live()) {
            if (goes(*item)) continue;
            engine::Sprite* heir = sprites_[kept++];
            if (heir == item) continue;
            heir->setPosition(item->position());
            heir->setTag(item->tag());
            places_[kept - 1] = item->position();
        }
        parkFrom(kept);
    }
    void clear() { parkFrom(0); }

private:
    static constexpr int kFirstTag = 1000;
    static constexpr int kParkedTag = 1;

    std::span<engine::Sprite* const> live() const { return {sprites_.data(), liveCount_}; }
    void parkFrom(std::size_t first);

    std::vector<engine::Sprite*> sprites_;
    /// Where the live ones are, side by side, so that a search need not visit each sprite. The rest is unused.
    std::vector<engine::Vec2> places_;
    std::size_t liveCount_ = 0;
};

}  // namespace game::salon
