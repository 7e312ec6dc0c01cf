#pragma once

#include "game/salon/hair_layer.h"

namespace game::salon {

/// A tool at work.
struct Stroke {
    engine::Vec2 finger;
    /// What a colour bottle holds.
    engine::Colour dye;
};

/// What a tool does to one layer of hair in one frame.
using Pass = void (*)(HairLayer& hair, const Stroke& stroke);

/// A square round the finger.
constexpr engine::Rect centredSquare(float side) {
    return {-side / 2, -side / 2, side, side};
}
constexpr engine::Rect kFingertip = centredSquare(10);

// water_passes.cpp

void shampoo(HairLayer& hair, const Stroke& stroke);
void shower(HairLayer& hair, const Stroke& stroke);
void towel(HairLayer& hair, const Stroke& stroke);
void steam(HairLayer& hair, const Stroke& stroke);
void blowDropsAway(HairLayer& hair, const Stroke& stroke);

// shaping_passes.cpp

/// The comb turns only the strands that it took hold of when the finger came down.
void takeCombGrip(HairLayer& hair, const Stroke& stroke);
void comb(HairLayer& hair, const Stroke& stroke);
void blow(HairLayer& hair, const Stroke& stroke);
void grow(HairLayer& hair, const Stroke& stroke);
void straighten(HairLayer& hair, const Stroke& stroke);
void curl(HairLayer& hair, const Stroke& stroke);
void curlSoftly(HairLayer& hair, const Stroke& stroke);
void dye(HairLayer& hair, const Stroke& stroke);

// cutting_passes.cpp

void snip(HairLayer& hair, const Stroke& stroke);
void trim(HairLayer& hair, const Stroke& stroke);
void shave(HairLayer& hair, const Stroke& stroke);

}  // namespace game::salon
