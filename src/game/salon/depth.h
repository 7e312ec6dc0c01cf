#pragma once

namespace game::salon {

// What is drawn over what.
constexpr int kBackHairZ = 1;
constexpr int kCharacterZ = 2;
constexpr int kFrontHairZ = 3;
constexpr int kParticleZ = 9;
constexpr int kPanelZ = 10;
constexpr int kTowelZ = 15;

}  // namespace game::salon
