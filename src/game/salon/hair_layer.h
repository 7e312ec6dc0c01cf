#pragma once

#include <vector>

#include "game/salon/pool.h"
#include "game/salon/strand.h"

namespace game::salon {

/// The hair in front of the head, or that behind it, with the foam and water that sit on it.
struct HairLayer {
    struct Grip {
        Strand* strand;
        /// At the moment that the comb took hold.
        float rotation;
    };

    HairLayer(engine::Node& parent, int z, HairStyle style);

    /// Takes those of a pool's items away that `goes` picks, and dries their strands.
    void wipe(Pool& pool, std::predicate<const engine::Sprite&> auto goes) {
        pool.removeIf([&](const engine::Sprite& item) {
            if (!goes(item)) return false;
            strands[Pool::strandOf(item)]->dry();
            return true;
        });
    }
    void wipeAll();

    // In drawing order.
    std::vector<Strand*> strands;
    Pool bubbles;
    Pool drops;

    std::vector<Grip> combGrip;
};

}  // namespace game::salon
