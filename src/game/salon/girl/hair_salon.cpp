/*
 * Supplies the bride's picture parts and hair to the shared salon frame, which does the rest.
 */
#include "game/salon/girl/hair_salon.h"

#include "game/salon/girl/hair_style.h"

namespace game {
namespace {

using enum salon::CharacterPart::Role;

// Listed from back to front. The part with the `lips` role lets her lips flutter, and it starts
// with the same picture that `relax` restores.
constexpr salon::CharacterPart kParts[] = {
    {"SV_Character1.png", {380.93f, 577.17f}},
    {"SV_Character3.png", {380.93f, 574.25f}, eyes},
    {"SV_Character.png", {376.83f, 348.77f}},
    {"SV_Character4.png", {380.93f, 589.60f}, openEyes},
    {"SV_Character6.png", {380.93f, 586.73f}, closedEyes},
    {"SV_Lips_0.png", {385.02f, 419.77f}, lips},
    {"SV_Character0.png", {377.86f, 643.34f}},
};

// The spans point into constants, so the frame can go on reading them after the constructor
// returns.
constexpr salon::Client kBride{kParts, salon::girl::kFrontHair, salon::girl::kBackHair};

}  // namespace

ScenePtr hairSalon::createScene() {
    return makeScene<hairSalon>("hairSalon");
}

hairSalon::hairSalon() : SalonFrame(kBride) {}

}  // namespace game
