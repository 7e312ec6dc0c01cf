/*
 * Runs the effects that go with a stroke. The towel and the four emitters are made once and
 * reused: `start` restarts an emitter, `follow` moves it or the towel, and `stop` halts all four
 * and parks the towel. Foam has no lasting sprite: each move throws a new bubble that removes
 * itself, so a resting finger throws none.
 */
#include "game/salon/trails.h"

#include "game/salon/depth.h"

namespace game::salon {

Trails::Trails(Node& parent)
    : parent(parent),
      towelSprite(createSprite(parent, "SV_UseTowel.png", kParkingPosition, kTowelZ)),
      showerParticle(createStoppedParticles(parent, "shower_view1_particle.plist", kParticleZ)),
      steamParticle(createStoppedParticles(parent, "DryerParticle.plist", kParticleZ)),
      blowerParticle(createStoppedParticles(parent, "DryerParticle.plist", kParticleZ)),
      sparkleParticle(createStoppedParticles(parent, "ToolCompletion.plist", kParticleZ)) {
    showerParticle->setRotation(-45);
    // Steam and wind load the same effect, and the settings here tell them apart: steam is turned,
    // while wind is pulled to the left and starts from a tall band.
    steamParticle->setRotation(-90);
    blowerParticle->settings().gravity = {-1000, 0};
    blowerParticle->settings().positionVariance = {0, 100};

    constexpr ParticleSettings::Tint kAll{1, 1, 1, 1};
    sparkleParticle->setScale(0.5f);
    ParticleSettings& sparkles = sparkleParticle->settings();
    sparkles.startColour = sparkles.startColourVariance = sparkles.endColour = sparkles.endColourVariance = kAll;
    sparkles.totalParticles = 150;
    // A stroke has no set length, so the sparkles must last until `stop` ends them.
    sparkles.duration = ParticleSettings::kEndless;
}

ParticleSystem* Trails::emitterOf(Trail trail) const {
    if (trail == Trail::spray) return showerParticle;
    if (trail == Trail::steam) return steamParticle;
    if (trail == Trail::wind) return blowerParticle;
    // Foam, the towel and `none` have no emitter, hence the null checks in `start` and `follow`.
    return trail == Trail::sparkles ? sparkleParticle : nullptr;
}

void Trails::start(Trail trail) {
    if (ParticleSystem* emitter = emitterOf(trail)) emitter->restart();
}

void Trails::follow(Trail trail, Vec2 finger) {
    if (ParticleSystem* emitter = emitterOf(trail)) emitter->setPosition(finger);
    if (trail == Trail::towel) towelSprite->setPosition(finger);
    if (trail == Trail::foam) throwBubble(finger);
}

void Trails::stop() {
    for (ParticleSystem* emitter : {showerParticle, steamParticle, blowerParticle, sparkleParticle}) emitter->stop();
    towelSprite->setPosition(kParkingPosition);
}

void Trails::throwBubble(Vec2 finger) {
    const float scale = 0.3f + 0.2f * dice().closedFraction();
    const float life = 1 + dice().fraction();
    std::vector<Action> drift;
    // The shares add up to 1, so the drift ends together with the shrinking. For a life of 1.5
    // seconds the legs last 0.6, 0.45, 0.3 and 0.15 seconds.
    for (const float share : {0.4f, 0.3f, 0.2f, 0.1f}) {
        drift.push_back(moveBy(share * life, {100 * dice().fraction() - 50, 100 * dice().fraction() - 50}));
    }
    createSprite(parent, kBubbleImage, finger, kPanelZ, scale, scale)
        ->run(sequence(together(scaleTo(life, 0), sequence(std::move(drift))), removeSelf()));
}

}  // namespace game::salon
