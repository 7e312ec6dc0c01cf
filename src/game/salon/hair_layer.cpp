/*
 * Creates one layer's strands and the pools of foam and water that share their depth.
 */
#include "game/salon/hair_layer.h"

namespace game::salon {

using namespace engine;

namespace {

constexpr Vec2 kCentred{0.5f, 0.5f};
constexpr Vec2 kHanging{0.5f, 1.0f};

std::vector<Strand*> setHair(Node& parent, int z, HairStyle style) {
    std::vector<Strand*> strands;
    for (const StrandStyle& row : style) {
        // The strand's number is its index in the vector, which `wipe` relies on to find the
        // strand under a bubble or drop.
        strands.push_back(parent.addChild(std::make_unique<Strand>(static_cast<int>(strands.size()), row), z));
    }
    return strands;
}

}  // namespace

HairLayer::HairLayer(Node& parent, int z, HairStyle style)
    : strands(setHair(parent, z, style)),
      bubbles(parent, z, kBubbleImage, kCentred),
      drops(parent, z, "Drop.png", kHanging) {}

// Goes through `wipe` rather than emptying the pools directly, so that the strands are dried too.
void HairLayer::wipeAll() {
    for (Pool* pool : {&bubbles, &drops}) wipe(*pool, [](const Sprite&) { return true; });
}

}  // namespace game::salon
