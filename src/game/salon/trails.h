#pragma once

#include "game/salon/tools.h"
#include "game/shell/helpers.h"

namespace game::salon {

/// What goes along with the finger: water, steam, wind, sparkles, flying foam or the towel.
class Trails {
public:
    explicit Trails(Node& parent);

    /// An emitter starts where it last was, and jumps to the finger at the first move.
    void start(Trail trail);
    void follow(Trail trail, Vec2 finger);
    void stop();

private:
    ParticleSystem* emitterOf(Trail trail) const;
    void throwBubble(Vec2 finger);

    Node& parent;
    Sprite* towelSprite;
    ParticleSystem* showerParticle;
    ParticleSystem* steamParticle;
    ParticleSystem* blowerParticle;
    ParticleSystem* sparkleParticle;
};

}  // namespace game::salon
