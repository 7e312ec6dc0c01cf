/*
 * Seeds the separate generators from one seeding generator, in a fixed order that a replay depends
 * on.
 */
#include "engine/dice.h"

#include <cstdlib>

namespace engine {

Dice::Dice(std::optional<std::uint32_t> seed) {
    std::mt19937 seeds(seed ? *seed : arc4random());
    shared_.seed(seeds());
    shuffler_.seed(seeds());
    decoration_.seed(seeds());
    // Left empty without a seed, which sends bits() to arc4random().
    if (seed) seededBits_.emplace(seeds());
}

std::uint32_t Dice::bits() {
    return seededBits_ ? static_cast<std::uint32_t>((*seededBits_)()) : arc4random();
}

}  // namespace engine
