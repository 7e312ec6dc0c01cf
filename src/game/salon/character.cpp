/*
 * Builds the head from a list of parts and keeps pointers to those that move. Blinking starts at
 * once and runs until a tool shuts the eyes; `relax` brings back the resting face.
 */
#include "game/salon/character.h"

namespace game::salon {
namespace {

/// The share of the way to the finger that the eyes go.
constexpr float kGlance = 0.02f;

/// The tag of the closed eyes.
enum { kShut = 1, kBlinking = 100 };

}  // namespace

Character::Character(std::span<const CharacterPart> parts) {
    using Role = CharacterPart::Role;
    for (const CharacterPart& part : parts) {
        Sprite* sprite = createSprite(*this, part.image, part.position);
        if (part.role == Role::eyes) eyes = sprite;
        if (part.role == Role::openEyes) openEyes = sprite;
        if (part.role == Role::closedEyes) closedEyes = sprite;
        if (part.role == Role::lips) lips = sprite;
    }
    // Eyes, open eyes and closed eyes are used without a null check, so the parts must include all
    // three.
    eyeRestPosition = eyes->position();
    StartEyeBlink();
}

void Character::lookAt(Vec2 finger) {
    // Measured from the rest position, so glances do not add up: a finger 100 to the right moves
    // the eyes by 2.
    eyes->setPosition(lerp(eyeRestPosition, finger, kGlance));
}

void Character::StartEyeBlink() {
    // `relax` may come while she is blinking, and a second endless blink would run against the
    // first.
    if (closedEyes->tag() == kBlinking) return;
    closedEyes->setTag(kBlinking);
    openEyes->setOpacity(kOpaque);
    closedEyes->setOpacity(0);
    closedEyes->run(repeatForever(sequence(delay(3.5f), fadeIn(0), delay(0.1f), fadeOut(0))));
}

void Character::StopEyeBlink() {
    closedEyes->setTag(kShut);
    // The blink has to stop first, or its next fade would open the eyes again.
    closedEyes->stopAllActions();
    closedEyes->setOpacity(kOpaque);
    openEyes->setOpacity(0);
}

void Character::LipAction() {
    if (lips) lips->run(repeatForever(animate({"SV_Lips_1.png", "SV_Lips_2.png"}, 0.01f)));
}

void Character::relax() {
    eyes->setPosition(eyeRestPosition);
    StartEyeBlink();
    if (!lips) return;
    lips->stopAllActions();
    lips->setImage("SV_Lips_0.png");
}

}  // namespace game::salon
