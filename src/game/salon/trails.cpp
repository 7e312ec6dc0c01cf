#include "game/salon/trails.h"

#include "game/salon/depth.h"

namespace game::salon {

Trails::Trails(Node& parent)
    : parent(parent), towelSprite(createSprite(parent, "SV_UseTowel.png", kParkingPosition, kTowelZ)) {
    const auto add = [&](Trail trail, const char* file) -> ParticleSystem& {
        return *(emitters[trail] = createStoppedParticles(parent, file, kParticleZ));
    };
    add(Trail::spray, "shower_view1_particle.plist").setRotation(-45);
    add(Trail::steam, "DryerParticle.plist").setRotation(-90);

    ParticleSettings& wind = add(Trail::wind, "DryerParticle.plist").settings();
    wind.gravity = {-1000, 0};
    wind.positionVariance = {0, 100};

    add(Trail::sparkles, "ToolCompletion.plist").setScale(0.5f);
    ParticleSettings& sparkles = emitters[Trail::sparkles]->settings();
    sparkles.startColour = sparkles.startColourVariance = sparkles.endColour =
        sparkles.endColourVariance = {1, 1, 1, 1};
    sparkles.totalParticles = 150;
    sparkles.duration = ParticleSettings::kEndless;
}

void Trails::start(Trail trail) {
    if (emitters.contains(trail)) emitters[trail]->restart();
}

void Trails::follow(Trail trail, Vec2 finger) {
    if (emitters.contains(trail)) emitters[trail]->setPosition(finger);
    if (trail == Trail::towel) towelSprite->setPosition(finger);
    if (trail == Trail::foam) throwBubble(finger);
}

void Trails::stop() {
    for (const auto& [trail, emitter] : emitters) emitter->stop();
    towelSprite->setPosition(kParkingPosition);
}

void Trails::throwBubble(Vec2 finger) {
    const float scale = 0.3f + 0.2f * dice().closedFraction();
    const float life = 1 + dice().fraction();
    std::vector<Action> drift;
    for (const float share : {0.4f, 0.3f, 0.2f, 0.1f}) {
        drift.push_back(moveBy(share * life, {100 * dice().fraction() - 50, 100 * dice().fraction() - 50}));
    }
    createSprite(parent, kBubbleImage, finger, kPanelZ, scale, scale)
        ->run(sequence(together(scaleTo(life, 0), sequence(std::move(drift))), removeSelf()));
}

}  // namespace game::salon
