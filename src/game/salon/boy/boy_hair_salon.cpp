/*
 * Supplies the groom's picture parts and hair to the shared salon frame, which does the rest.
 */
#include "game/salon/boy/boy_hair_salon.h"

#include "game/salon/boy/hair_style.h"

namespace game {
namespace {

using enum salon::CharacterPart::Role;

// The order is the drawing order, so the closed eyes must come after the open ones to cover them
// in a blink.
constexpr salon::CharacterPart kParts[] = {
    {"BS_Character.png", {384, 97.37f}},
    {"BS_Character1.png", {380.93f, 576.17f}},
    {"BS_Character3.png", {378.88f, 575.21f}, eyes},
    {"BS_Face.png", {379.9f, 622.23f}},
    {"BS_Character4.png", {382.98f, 584.81f}, openEyes},
    {"BS_Character6.png", {382.98f, 579.0f}, closedEyes},
};

// Holds only views of the arrays, which therefore need to be constants that outlive the scene.
constexpr salon::Client kGroom{kParts, salon::boy::kFrontHair, salon::boy::kBackHair};

}  // namespace

ScenePtr BoyHairSalon::createScene() {
    return makeScene<BoyHairSalon>("BoyHairSalon");
}

BoyHairSalon::BoyHairSalon() : SalonFrame(kGroom) {}

}  // namespace game
